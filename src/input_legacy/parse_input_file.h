// A second reader of the current input format, beside Read_Input_File. It reads the same
// grammar into the same model state with the same messages and errors; it keeps its own
// line buffers, and the six blocks that the block loop of Read_Input_File reads with
// option tests of their own are separate operations here. Nothing in a run calls it.
#pragma once

namespace tarno {

// The block loop from the current line of the input file (the caller has checked and
// passed the header word) up to and including END.
void Parse_Input_File();

void Parse_Options_Block();
void Parse_Sections_Block();
void Parse_Concrete_Properties();
void Parse_Soil_Layers_Block();

// LOADING: the load cases, then the distributed loads that UseDistributedLoading asks for.
void Parse_Loading_Block();
// SOIL MOVEMENTS: nothing unless UseSoilMovement is ONE or ALL.
void Parse_Soil_Movements_Block();
// DEPTHS OF PRINTED P-Y CURVES: prepares the records always, reads depths only with
// PrintPYCurves YES.
void Parse_Printed_PY_Depths_Block();
// FOUNDATION STIFFNESS: always read.
void Parse_Foundation_Stiffness_Block();
// PILE PUSHOVER ANALYSIS DATA: nothing unless ComputePushover YES.
void Parse_Pile_Pushover_Data_Block();
// PILE BUCKLING ANALYSIS DATA: nothing unless ComputePileBuckling YES.
void Parse_Pile_Buckling_Data_Block();

}  // namespace tarno
