// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop's session manager for the end-to-end tests, reduced to what a
// logout does to a program: it accepts one program (the game started with the
// SESSION_MANAGER this prints), and on the line "logout" read from its input
// asks the program to save for a shutdown with any interaction allowed. Once
// the program is done it ends the session ("Die") or, when the program took the
// logout back, tells it so ("ShutdownCancelled"), as a desktop does.
//
//   kolvex_session_manager_standin ADDRESS_FILE < commands > events
//
// Events, one a line: registered, interaction-granted, logout-taken-back,
// saved, not-saved, closed.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Session {
  SmsConn program = nullptr;
  IceConn connection = nullptr;
  bool takenBack = false;
  bool closed = false;
};

void event(const char* what) {
  std::printf("%s\n", what);
  std::fflush(stdout);
}

// Programs on this machine are let in without an ICE cookie; nothing that
// comes over the network is.
Bool localHost(char* host) {
  return host && (std::strncmp(host, "local/", 6) == 0 || std::strncmp(host, "unix/", 5) == 0);
}

Status registerClient(SmsConn program, SmPointer, char* previousId) {
  std::free(previousId);
  char* id = SmsGenerateClientID(program);
  const Status registered = SmsRegisterClientReply(program, id);
  std::free(id);
  event("registered");
  return registered;
}

void interactRequest(SmsConn program, SmPointer, int) {
  SmsInteract(program);
  event("interaction-granted");
}

void interactDone(SmsConn, SmPointer data, Bool cancelShutdown) {
  if (cancelShutdown) static_cast<Session*>(data)->takenBack = true;
}

void saveYourselfDone(SmsConn program, SmPointer data, Bool success) {
  auto& session = *static_cast<Session*>(data);
  event(success ? "saved" : "not-saved");
  if (session.takenBack) {
    event("logout-taken-back");
    session.takenBack = false;
    SmsShutdownCancelled(program);
  } else {
    SmsDie(program);
  }
}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void saveYourselfPhase2Request(SmsConn program, SmPointer) { SmsSaveYourselfPhase2(program); }

void setProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
  std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) std::free(names[i]);
  std::free(names);
}

void getProperties(SmsConn program, SmPointer) { SmsReturnProperties(program, 0, nullptr); }

void closeConnection(SmsConn program, SmPointer data, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  auto& session = *static_cast<Session*>(data);
  IceConn connection = SmsGetIceConnection(program);
  SmsCleanUp(program);
  IceSetShutdownNegotiation(connection, False);
  IceCloseConnection(connection);
  session.program = nullptr;
  session.connection = nullptr;
  session.closed = true;
  event("closed");
}

Status newClient(SmsConn program, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks, char**) {
  auto* session = static_cast<Session*>(data);
  session->program = program;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
          SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
          SmsGetPropertiesProcMask;
  callbacks->register_client = {registerClient, data};
  callbacks->interact_request = {interactRequest, data};
  callbacks->interact_done = {interactDone, data};
  callbacks->save_yourself_request = {saveYourselfRequest, data};
  callbacks->save_yourself_phase2_request = {saveYourselfPhase2Request, data};
  callbacks->save_yourself_done = {saveYourselfDone, data};
  callbacks->close_connection = {closeConnection, data};
  callbacks->set_properties = {setProperties, data};
  callbacks->delete_properties = {deleteProperties, data};
  callbacks->get_properties = {getProperties, data};
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ADDRESS_FILE < commands\n", argv[0]);
    return 2;
  }
  Session session;
  char error[256] = {};
  if (!SmsInitialize("kolvex-tests", "1", newClient, &session, localHost, sizeof error, error)) {
    std::fprintf(stderr, "SmsInitialize: %s\n", error);
    return 1;
  }
  int listenerCount = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&listenerCount, &listeners, sizeof error, error)) {
    std::fprintf(stderr, "IceListenForConnections: %s\n", error);
    return 1;
  }
  for (int i = 0; i < listenerCount; ++i) IceSetHostBasedAuthProc(listeners[i], localHost);
  char* address = IceComposeNetworkIdList(listenerCount, listeners);
  if (FILE* file = std::fopen(argv[1], "w")) {
    std::fprintf(file, "%s\n", address);
    std::fclose(file);
  }
  std::free(address);

  std::string command;
  while (!session.closed) {
    std::vector<pollfd> watched;
    watched.push_back({STDIN_FILENO, POLLIN, 0});
    for (int i = 0; i < listenerCount; ++i) watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    if (session.connection) watched.push_back({IceConnectionNumber(session.connection), POLLIN, 0});
    if (poll(watched.data(), watched.size(), -1) < 0) continue;

    if (watched[0].revents & (POLLIN | POLLHUP)) {
      char letter = 0;
      if (read(STDIN_FILENO, &letter, 1) != 1) break;  // the test ended
      if (letter != '\n') {
        command += letter;
      } else {
        if (command == "logout" && session.program)
          SmsSaveYourself(session.program, SmSaveBoth, True, SmInteractStyleAny, False);
        command.clear();
      }
    }
    for (int i = 0; i < listenerCount; ++i) {
      if (!(watched[1 + i].revents & POLLIN)) continue;
      IceAcceptStatus accepted;
      IceConn connection = IceAcceptConnection(listeners[i], &accepted);
      if (!connection) continue;
      IceConnectStatus status;
      while ((status = IceConnectionStatus(connection)) == IceConnectPending)
        if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) break;
      if (status == IceConnectAccepted)
        session.connection = connection;
      else
        IceCloseConnection(connection);
    }
    if (session.connection && watched.back().fd == IceConnectionNumber(session.connection) &&
        (watched.back().revents & (POLLIN | POLLHUP))) {
      // A program that says goodbye is let go in closeConnection; one that
      // just vanishes is noticed here.
      if (IceProcessMessages(session.connection, nullptr, nullptr) == IceProcessMessagesIOError && session.connection) {
        IceCloseConnection(session.connection);
        session.connection = nullptr;
        session.closed = true;
        event("closed");
      }
    }
  }
  IceFreeListenObjs(listenerCount, listeners);
  return 0;
}
