#ifndef INCLUDED_CutsceneWindow_H
#define INCLUDED_CutsceneWindow_H

#include "shared/window/Window.h"

#include <memory>

class CrcString;
class Cutscene;

// Plays one cutscene over everything else (window "CutsceneWindow", layer 0) and takes itself
// away when it ends or is skipped. Its updates count the time played (a step of a second or
// more is not counted, so a stall does not skip the cutscene); the first update whose time
// passes the cutscene's duration, or the first after a key up of code 0, deletes the window
// and goes on to the windows below. A touch ending deletes it at once and is taken; every
// other event is taken too. An audio-only cutscene switches the sound to its mode (1) for as
// long as the window lives.
//
// The game opens it through open, which goes to the installed implementation when there is
// one (tests install one).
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
	// A window of the cutscene of the name. A name without a file opens nothing (with a line
	// in the log): the start-up's "cutscene/startup.cut" is no file of the kit.
	static void open(CrcString const & cutsceneName);
	// A window of a cutscene already fetched (a client effect's).
	static void open(std::shared_ptr<Cutscene const> const & cutscene);

	// Both add the window to the window manager. The name's cutscene comes from the list
	// (a missing file gives its default cutscene, with its warning); a window without a
	// cutscene draws nothing and goes at its first update.
	explicit CutsceneWindow(CrcString const & cutsceneName);
	explicit CutsceneWindow(std::shared_ptr<Cutscene const> const & cutscene);
	// Back to the normal sound mode when it is in the audio-only one.
	~CutsceneWindow() override;

	int handleEvent(WindowEvent & event) override;
	// The windows below, then the cutscene at its time.
	void draw(RenderInterface & renderInterface) override;

	std::shared_ptr<Cutscene const> const & getCutscene() const;
	float getTime() const;

private:
	void start();

	std::shared_ptr<Cutscene const> const m_cutscene;
	float m_time;
	bool m_skipRequested;
};

#endif
