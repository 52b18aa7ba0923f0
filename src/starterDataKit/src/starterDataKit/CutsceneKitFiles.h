#ifndef INCLUDED_CutsceneKitFiles_H
#define INCLUDED_CutsceneKitFiles_H

#include <string>

// The cutscenes' files of the starter data kit: the cutscene list's default file, a cutscene
// of the defaults without clips (a second of black), shown where a named cutscene is missing.
namespace CutsceneKitFiles
{
	char const * const cms_defaultCutsceneName = "cutscene/default.cut";

	std::string makeDefaultCutscene();
}

#endif
