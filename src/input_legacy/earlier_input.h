// Readers of the two earlier generations of the input format: the middle generation
// (names ending in Gen2) and the oldest (Gen1). Their files have the block structure of
// the current format, ended by END, but an OPTIONS block of a fixed sequence of lines
// and older rules for some blocks. They fill the same model state as the current reader
// and share its block readers wherever a block did not change. Nothing in a run calls
// them; a caller positions the input file on the first block line (these formats have
// no header word).
#pragma once

namespace tarno {

// The block loops: seventeen keywords in the middle generation, fourteen in the oldest
// (no FOUNDATION STIFFNESS, PILE PUSHOVER ANALYSIS DATA or PILE BUCKLING ANALYSIS DATA).
// Before the first line they set the values that their grammar cannot give to their
// defaults, so that nothing left from an earlier file steers the analysis: the shear
// capacities of every section; k_rm, the rock moduli and the residual strength of every
// soil point; UseSoilMovement ALL, UseDistributedLoading, PrintNarrowReport and
// ComputeShearCapacity off; in the oldest generation also ComputePushover and
// ComputePileBuckling off and the y-values of the printed p-y depths cleared. At END a
// file without an OPTIONS block (no unit system chosen) is input error 92.
void Read_Input_File_Gen2();
void Read_Input_File_Gen1();

// OPTIONS: eighteen fixed lines in the middle generation, the first sixteen of them in
// the oldest; no END OPTIONS line.
void Read_Options_Block_Gen2();
void Read_Options_Block_Gen1();

// SECTIONS: the current lines without the shear-capacity lines; a section number out of
// order and the concrete errors are input error 95, reported on the report only. The
// oldest generation does not derive the third column of an input bending curve.
void Read_Sections_Block_Gen2();
void Read_Sections_Block_Gen1();
void Read_Concrete_Properties_Gen2();
void Read_Concrete_Properties_Gen1();

// SOIL LAYERS: criteria 1 to 16 (no hybrid liquefied sand), the older "WeakRock" and
// "MassRock" lines; the oldest generation does not check the top layer's depths.
void Read_Soil_Layers_Block_Gen2();
void Read_Soil_Layers_Block_Gen1();

// LOADING: the current load-case lines, then always the common distributed-load table,
// its depths stored as read.
void Read_Loading_Block();
// SOIL MOVEMENTS: the common profile, read only with UseSoilMovement YES.
void Read_Soil_Movements_Block();

// The middle generation's DEPTHS OF PRINTED P-Y CURVES (as the current block),
// FOUNDATION STIFFNESS (read only with ComputeKmatrix YES), PILE PUSHOVER ANALYSIS DATA
// and PILE BUCKLING ANALYSIS DATA (as the current blocks); a series of more than 101
// points is input error 92 without the current notice.
void Read_Printed_PY_Depths_Gen2();
void Read_Foundation_Stiffness_Gen2();
void Read_Pile_Pushover_Data_Gen2();
void Read_Pile_Buckling_Data_Gen2();

// The oldest generation's DEPTHS OF PRINTED P-Y CURVES: with PrintPYCurves YES the count
// and the depths in input order, neither prepared, sorted nor merged.
void Read_Printed_PY_Depths_Gen1();

}  // namespace tarno
