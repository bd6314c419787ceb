#pragma once
#include <ostream>
#include <string>
// The modder's check: reads test.ini and the picture folders of a resources
// folder as the game would and reports every problem with file and line.
// Returns 0 when the data would load, 1 otherwise.
int RunDataCheck(const std::string& resourcesDir, std::ostream& out);
