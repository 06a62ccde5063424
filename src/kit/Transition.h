#pragma once

#include "kit/Alignment.h"

namespace kit {

// How a node enters while an animation runs: fading in, or moving in from an
// edge, or both at once (and leaves the same way).
struct Transition {
    enum class Kind { None, Opacity, Move };
    Kind kind = Kind::None;
    Edge edge = Edge::Bottom;
    bool fades = false; // a move that also fades
    static Transition opacity() { return {Kind::Opacity, Edge::Bottom}; }
    static Transition move(Edge edge) { return {Kind::Move, edge}; }
    static Transition moveAndFade(Edge edge) { return {Kind::Move, edge, true}; }
};

} // namespace kit
