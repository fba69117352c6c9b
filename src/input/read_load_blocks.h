// The pile-head load blocks and the list of distinct axial thrusts built from them.
#pragma once

namespace tarno {

// LOADING: the load cases, then the distributed-load profiles that the options ask for
// (ONE: the common profile; ALL: one per load case). In US customary runs the profile
// depths are converted from feet to inches here.
void Read_Loading();

// The first part of LOADING: the count of load cases and one line per case.
void Read_Load_Cases();

// The line of the input data file from which this call's last LOADING block read its
// number of load cases; 0 before any.
long Load_Case_Count_Line();

// The common distributed-load profile (profile 0): its point count, then one line per
// point of point number (not kept), depth and load. In the current format a count below
// 1 clears every point of every profile, and US customary depths are converted from feet
// to inches; the earlier generations clear only points 1 and 2 of the profile and store
// the depths as read.
void Read_Common_Distributed_Load(bool earlier_generation);

// AXIAL THRUST LOADS: thrusts for a bending-properties run, sorted ascending. Shares the
// load-case count and thrust column with LOADING (the later block wins).
void Read_Axial_Thrust_Loads();

// At END: the ascending distinct thrusts (kips in US customary runs, kN in SI runs) of
// the LRFD loads in LRFD runs, else of the load cases. Nothing is built while no pile
// section has been read. With ComputeInteraction the thrusts are the input values of
// the load cases, as the report states, whether or not the run is LRFD.
void Build_Distinct_Axial_Thrusts();

}  // namespace tarno
