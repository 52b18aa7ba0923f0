#ifndef INCLUDED_CutsceneList_H
#define INCLUDED_CutsceneList_H

#include <memory>
#include <string>

class CrcString;
class Cutscene;

// Hands out cutscenes by file name: one cutscene object per name while anybody holds it
// (the list keeps them weakly), and a missing file gives "cutscene/default.cut" under the
// requested name, with the list's warning.
class CutsceneList
{
public:
	static char const * const cms_defaultFileName;

	// The list "CutsceneList" (its default file must exist) and its remove step on the
	// ExitChain.
	static void install();
	static bool isInstalled();
	// Fatal before install.
	static std::shared_ptr<Cutscene const> fetch(CrcString const & fileName);
	// The chain ("a.cut -> b.cut -> a.cut") that fetching the name now would close, because
	// the list is still loading it; empty when a fetch is safe.
	static std::string describeCycle(CrcString const & fileName);
	// Every cached cutscene is let go of (by the list; holders keep theirs).
	static void releaseCachedResources();

private:
	static void remove();
};

#endif
