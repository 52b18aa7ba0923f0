/*
 * Sends open requests to the installed implementation when there is one; otherwise it creates a
 * window that registers itself and is not kept by the caller. The window adds up its time on
 * updates and returns A_delete once the duration has passed or a skip key was seen. It draws
 * through CutsceneHelper. Sound mode 1 is set at start for audio-only cutscenes, and the
 * destructor drops mode 1 back to 0.
 */
#include "shared/cutscene/CutsceneWindow.h"

#include "shared/audio/Audio.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/cutscene/CutsceneList.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace CutsceneWindowNamespace
{
	int32 const cms_skipKeyCode = 0;
	// A frame this long or longer is a stall, not time played.
	float const cms_longestStep = 1.0f;

	CutsceneWindow::Implementation * ms_cutsceneWindowImplementation = nullptr;
}

using namespace CutsceneWindowNamespace;

CutsceneWindow::Implementation::~Implementation() = default;

void CutsceneWindow::install(Implementation * const implementation)
{
	ms_cutsceneWindowImplementation = implementation;
}

void CutsceneWindow::open(CrcString const & cutsceneName)
{
	if (ms_cutsceneWindowImplementation)
	{
		ms_cutsceneWindowImplementation->open(cutsceneName);
		return;
	}
	// Only the name path checks for the file; fetching through the list would give the default
	// cutscene instead.
	if (!FileSystem::exists(cutsceneName))
	{
		REPORT_INFORMATION(("CutsceneWindow: no cutscene file %s: nothing plays", cutsceneName.getString()));
		return;
	}
	// The pointer is not kept here, because start registers the window with the window manager.
	new CutsceneWindow(cutsceneName);
}

void CutsceneWindow::open(std::shared_ptr<Cutscene const> const & cutscene)
{
	if (ms_cutsceneWindowImplementation)
		ms_cutsceneWindowImplementation->openCutscene(cutscene);
	else
		new CutsceneWindow(cutscene);
}

CutsceneWindow::CutsceneWindow(CrcString const & cutsceneName) :
	Window("CutsceneWindow", 0),
	m_cutscene(CutsceneList::fetch(cutsceneName)),
	m_time(0.0f),
	m_skipRequested(false)
{
	start();
}

CutsceneWindow::CutsceneWindow(std::shared_ptr<Cutscene const> const & cutscene) :
	Window("CutsceneWindow", 0),
	m_cutscene(cutscene),
	m_time(0.0f),
	m_skipRequested(false)
{
	start();
}

void CutsceneWindow::start()
{
	WindowManager::addWindow(this);
	if (m_cutscene && m_cutscene->isAudioOnly())
		Audio::setSoundMode(1);
}

CutsceneWindow::~CutsceneWindow()
{
	// The test is on the current mode, not on this cutscene, so closing any of these windows while
	// mode 1 is on restores mode 0.
	if (Audio::getSoundMode() == 1)
		Audio::setSoundMode(0);
}

int CutsceneWindow::handleEvent(WindowEvent & event)
{
	switch (event.kind)
	{
	case WindowEvent::K_update:
		// Steps of 0.016 s add up, while a 2.5 s hitch adds nothing; a step of exactly 1.0 is
		// dropped too.
		if (event.elapsedSeconds < cms_longestStep)
			m_time += event.elapsedSeconds;
		// A skip takes effect at the next update rather than at the key up. The test is strictly
		// greater, so the frame at exactly the duration still draws.
		if (m_skipRequested || !m_cutscene || m_time > m_cutscene->getDuration())
			return A_delete;
		return A_consumed;
	case WindowEvent::K_touchEnded:
		// Unlike a skip, a touch ending deletes the window without waiting for an update.
		return A_delete | A_consumed;
	case WindowEvent::K_keyUp:
		if (event.keyCode == cms_skipKeyCode)
			m_skipRequested = true;
		return A_consumed;
	default:
		return A_consumed;
	}
}

void CutsceneWindow::draw(RenderInterface & renderInterface)
{
	// The base drawing goes first so that the cutscene lies over it.
	Window::draw(renderInterface);
	if (m_cutscene)
		CutsceneHelper::render(renderInterface, *m_cutscene, m_time);
}

std::shared_ptr<Cutscene const> const & CutsceneWindow::getCutscene() const
{
	return m_cutscene;
}

float CutsceneWindow::getTime() const
{
	return m_time;
}
