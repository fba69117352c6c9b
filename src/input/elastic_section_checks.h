// The checks of elastic and elastic-plastic sections (types 11 and 12) at the END line.
#pragma once


namespace tarno {

// Input error 93 for the geometry of an elastic or elastic-plastic section that no pile
// can have (a pipe wall of no thickness or thicker than half the pipe, an embedded pole
// wider than its drilled hole), and a bending stiffness E x I at the top or the bottom,
// a yield curvature or a plastic moment over E x I that cannot be represented as
// numbers; and for a section that takes its moment of inertia from its dimensions, one
// that rounds to 0 or below, or below the smallest normal number, at its top, its bottom
// or any node within it. Called once the sizes of the values have been judged, which
// makes each of them a usable divisor. False when the run has stopped.
bool Check_Elastic_Sections();

}  // namespace tarno
