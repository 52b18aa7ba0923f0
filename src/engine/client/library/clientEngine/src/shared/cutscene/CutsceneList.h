#ifndef INCLUDED_CutsceneList_H
#define INCLUDED_CutsceneList_H

#include <memory>

class CrcString;
class Cutscene;

// Hands out cutscenes by file name. The list makes them through the create function given at
// install, which the cutscene resources supply; without one every fetch warns and gives no
// cutscene, and whoever asked shows none.
class CutsceneList
{
public:
	typedef std::shared_ptr<Cutscene const> (*CreateFunction)(CrcString const & fileName);

	// Puts the remove step "CutsceneList" on the ExitChain.
	static void install(CreateFunction createFunction = nullptr);
	// Fatal before install.
	static std::shared_ptr<Cutscene const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
