/*
 * Formats the stop for a pile solution whose response cannot be represented as a number. It reads
 * the head condition and axial thrust of the step being solved from g_SolutionStep, prints them in
 * US or SI units, and passes the problem and advice text to Stop_Unusable.
 */
#include "analysis/pile_response_faults.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/solution_step.h"

namespace tarno {

void Stop_Pile_Response_Not_Finite(int32_t case_number, std::string_view what) {
  const SolutionStep& st = g_SolutionStep;
  const bool us = US_Input();
  const std::string force = us ? "lbs" : "kN", length = us ? "in" : "m", moment = us ? "in-lbs" : "kN-m";
  const std::string shear = "shear " + Value_Text(st.rd_Head_Shear, force);
  const std::string deflection = "deflection " + Value_Text(st.rd_Head_Deflection, length);
  std::string head;
  // Only the two head values that the boundary-condition type prescribes are printed; the default
  // branch covers deflection with slope and any other type.
  switch (st.i_Head_BC_Type) {
    case kHeadShearMoment: head = shear + ", moment " + Value_Text(st.rd_Head_Moment, moment); break;
    case kHeadShearSlope: head = shear + ", slope " + Value_Text(st.rd_Head_Slope, "radians"); break;
    case kHeadShearRotationalRestraint:
      head = shear + ", rotational stiffness " + Value_Text(st.rd_Head_Rot_Stiffness, moment + "/radian");
      break;
    case kHeadDeflectionMoment: head = deflection + ", moment " + Value_Text(st.rd_Head_Moment, moment); break;
    default: head = deflection + ", slope " + Value_Text(st.rd_Head_Slope, "radians"); break;
  }
  // A case_number of 0 or below names no load case, since callers without one pass 0.
  const std::string step = case_number > 0 ? "load case " + std::to_string(case_number) : "the step being solved";
  Stop_Unusable("The loading of " + step + " (at the pile head " + head + ",\naxial thrust " +
                    Value_Text(st.rd_Current_Axial_Thrust, force) + ") gives " + std::string(what) +
                    "\na value that cannot be represented as a number.",
                "Check the loads of the load case and the soil and pile properties: a load or a\n"
                "property is too large or too small for the pile's response to be computed.");
}

}  // namespace tarno
