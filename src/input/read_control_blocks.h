// The control blocks of the pile-head stiffness matrix, push-over and buckling analyses.
// A series of more than 101 points writes its notice to the report and stops the run
// with input error 92, since the step tables hold 101 points: the stiffness and push-over
// series where they are read, the buckling trials (whose block reads no value per trial)
// at the END line with the other controls of the trials.
#pragma once

namespace tarno {

// FOUNDATION STIFFNESS: method, number of points, distribution and, for method 2, the
// maximum pile-head deflection and rotation. Read whatever the options say.
void Read_Foundation_Stiffness();

// PILE PUSHOVER ANALYSIS DATA, only with "ComputePushover YES": fixity, distribution,
// number of points, then the deflection range (distributions 0 and 1) or the user
// deflections (distribution 2), and last the axial thrust.
void Read_Pushover_Data();

// PILE BUCKLING ANALYSIS DATA, only with "ComputePileBuckling YES": fixity, number of
// axial loads, pile-head shear, moment, slope and rotational stiffness, maximum
// compression.
void Read_Buckling_Data();

// Whether a series of more than 101 points writes the block's notice before input error
// 92 (the current format) or only the error (the earlier generations).
enum class SeriesNotice { Written, Omitted };

// The three blocks above with the given notice for a series above 101 points.
void Read_Foundation_Stiffness_Lines(SeriesNotice notice);
void Read_Pushover_Lines(SeriesNotice notice);
void Read_Buckling_Lines(SeriesNotice notice);

}  // namespace tarno
