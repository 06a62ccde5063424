#pragma once

#include "kit/Alignment.h"

namespace kit {

// How a node enters while an animation runs: fading in, or moving in from an edge.
struct Transition
{
    enum class Kind { None, Opacity, Move };
    Kind kind = Kind::None;
    Edge edge = Edge::Bottom;
    static Transition opacity() { return {Kind::Opacity, Edge::Bottom}; }
    static Transition move(Edge edge) { return {Kind::Move, edge}; }
};

} // namespace kit
