#ifndef INCLUDED_CutsceneWindow_H
#define INCLUDED_CutsceneWindow_H

#include "shared/core/CrcString.h"
#include "shared/window/Window.h"

#include <memory>

class Cutscene;

// Stand-in for the cutscene player of the client effects and cutscenes, still to come: an
// overlay (layer 0) over the window that opened it, with the cutscene the list gives for the
// name. Updates are taken until the cutscene's length has passed or the skip key (key up,
// code 0) came; then the update asks for its deletion and goes on to the windows below.
// Without a cutscene (no file of the name, or the list makes none yet) that is the first
// update. A touch ending
// closes it too and is taken; every other event is taken. The issue that builds the player
// replaces it.
//
// open goes to the installed implementation (tests install one); without one it opens the
// window.
class CutsceneWindow : public Window
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void open(CrcString const & cutsceneName) = 0;
		virtual void openCutscene(std::shared_ptr<Cutscene const> const & /*cutscene*/) {}
	};

	// Not owned; null uninstalls.
	static void install(Implementation * implementation);
	static void open(CrcString const & cutsceneName);
	// A cutscene already started (by a client effect), which has no name.
	static void open(std::shared_ptr<Cutscene const> const & cutscene);

	explicit CutsceneWindow(CrcString const & cutsceneName);
	explicit CutsceneWindow(std::shared_ptr<Cutscene const> const & cutscene);

	int handleEvent(WindowEvent & event) override;
	CrcString const & getCutsceneName() const;

private:
	CrcString const m_cutsceneName;
	std::shared_ptr<Cutscene const> const m_cutscene;
	float m_elapsedTime;
	bool m_skipped;
};

#endif
