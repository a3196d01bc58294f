// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designer's rule for a release on a field: the field changes between
// part of the pattern and not, and the drawing is no longer saved.

#include "core/Field.h"
#include "core/GameVariables.h"

namespace core {

enum class DesignStroke { Erased, Painted };

// Only the lowest bit of the field's cell flips: a cell of another nonzero
// value (from a file written elsewhere) comes out painted and stays part of
// the pattern. Sets DesignDirty.
DesignStroke toggleDesignField(GameVariables& game, Field field);

}  // namespace core
