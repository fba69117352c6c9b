// The control-data and loading chapters of the input echo: the stiffness, push-over and
// buckling control data, the ground slope and pile batter, the p-y modifiers, the soil
// movements, the loading type and the distributed lateral loads.
#pragma once

namespace tarno {

void Echo_Stiffness_Control_Data();
void Echo_Pushover_Control_Data();
void Echo_Buckling_Control_Data();
void Echo_Slope_And_Batter();
void Echo_PY_Modifiers();
void Echo_Soil_Movements();
// Also input error 28 when the number of cycles is outside 2 to 5000.
void Echo_Cyclic_Loading();
void Echo_Static_Loading();
void Echo_Distributed_Loads();

}  // namespace tarno
