// uploader/link/sim_settings.h - the settings of veltrup-sim, which takes
// them from its environment: how the simulated cartridge behaves and where
// the simulated card answers.
#ifndef UPLOADER_LINK_SIM_SETTINGS_H_
#define UPLOADER_LINK_SIM_SETTINGS_H_

#include <string>

#include "uploader/link/port_sim.h"

// Reads the values of VELTRUP_SIM (sim) and VELTRUP_SIM_BASE (base), each
// null when unset:
//   sim:  ok (the default), silent, wrong=K or drop=N (K, N decimal counts);
//   base: 300 (the default), 310, 320 or 330.
// Returns 0 with *settings set from them (other fields untouched), or 2 with
// *error set to a message that names the variable and what it may hold.
int ReadSimSettings(const char* sim, const char* base, SimSettings* settings, std::string* error);

#endif  // UPLOADER_LINK_SIM_SETTINGS_H_
