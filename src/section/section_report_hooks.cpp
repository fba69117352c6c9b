// The report blocks, plot records and files of the moment-curvature computation are not
// written yet: each call below is where its output goes.
#include "section/section_report_hooks.h"

namespace tarno {

void Write_Concrete_Properties() {}
void Write_Run_Message_Definitions(int32_t) {}
void Write_Moment_Curvature_Heading(int32_t) {}
void Write_EI_Only_Thrust_Count(bool) {}
void Write_LRFD_Thrust_Count() {}
void Write_Conventional_Thrust_Count() {}
void Write_Axial_Thrust_Table() {}
void Write_Moment_Curvature_Rows(int32_t) {}
void Write_Too_Many_Points_Warning(int32_t) {}
void Write_Moment_Curvature_Curve_Output(int32_t, int32_t) {}
void Write_Moment_Capacity_Summary() {}

}  // namespace tarno
