#ifndef INCLUDED_CutsceneWindow_H
#define INCLUDED_CutsceneWindow_H

#include "shared/core/CrcString.h"
#include "shared/window/Window.h"

// Stand-in for the cutscene player of the client effects and cutscenes, still to come: an
// overlay (layer 0) that plays a cutscene over the window that opened it. Without cutscenes
// its length is 0: the first update asks for its deletion and goes on to the windows below;
// a touch ending closes it too and is taken, and every other event is taken. The issue that
// builds the player replaces it.
//
// The session model opens one per cutscene event through open, which goes to the installed
// implementation (tests install one; without one nothing opens yet).
class CutsceneWindow : public Window
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void open(CrcString const & cutsceneName) = 0;
	};

	// Not owned; null uninstalls.
	static void install(Implementation * implementation);
	static void open(CrcString const & cutsceneName);

	explicit CutsceneWindow(CrcString const & cutsceneName);

	int handleEvent(WindowEvent & event) override;
	CrcString const & getCutsceneName() const;

private:
	CrcString const m_cutsceneName;
};

#endif
