/*
 * Opening a cutscene is routed to the installed implementation when one is set; otherwise a window
 * is created that registers itself with the window manager. The window adds up update time and
 * asks for deletion once the skip key arrived, there is no cutscene, or the duration is exceeded.
 */
#include "shared/window/standIn/CutsceneWindow.h"

#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneList.h"

#include "shared/file/FileSystem.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace CutsceneWindowNamespace
{
	int32 const cms_skipKeyCode = 0;

	CutsceneWindow::Implementation * ms_implementation = nullptr;
}

using namespace CutsceneWindowNamespace;

CutsceneWindow::Implementation::~Implementation() = default;

void CutsceneWindow::install(Implementation * const implementation)
{
	ms_implementation = implementation;
}

void CutsceneWindow::open(CrcString const & cutsceneName)
{
	if (ms_implementation)
		ms_implementation->open(cutsceneName);
	else
		new CutsceneWindow(cutsceneName);
}

void CutsceneWindow::open(std::shared_ptr<Cutscene const> const & cutscene)
{
	if (ms_implementation)
		ms_implementation->openCutscene(cutscene);
	else
		new CutsceneWindow(cutscene);
}

CutsceneWindow::CutsceneWindow(std::shared_ptr<Cutscene const> const & cutscene) :
	Window("CutsceneWindow", 0),
	m_cutsceneName(),
	m_cutscene(cutscene),
	m_elapsedTime(0.0f),
	m_skipped(false)
{
	WindowManager::addWindow(this);
}

CutsceneWindow::CutsceneWindow(CrcString const & cutsceneName) :
	Window("CutsceneWindow", 0),
	m_cutsceneName(cutsceneName),
	// A name without a file has no cutscene to play, and nothing to warn about.
	m_cutscene(FileSystem::exists(cutsceneName) ? CutsceneList::fetch(cutsceneName) : std::shared_ptr<Cutscene const>()),
	m_elapsedTime(0.0f),
	m_skipped(false)
{
	WindowManager::addWindow(this);
}

int CutsceneWindow::handleEvent(WindowEvent & event)
{
	switch (event.kind)
	{
	case WindowEvent::K_update:
		m_elapsedTime += event.elapsedSeconds;
		// The comparison is strictly greater. For a 2.0-second cutscene with 0.5-second updates,
		// the update reaching 2.0 is still consumed, and the fifth, at 2.5, deletes. A skip only
		// takes effect at the next update.
		if (m_skipped || !m_cutscene || m_elapsedTime > m_cutscene->getDuration())
			return A_delete;
		return A_consumed;
	case WindowEvent::K_keyUp:
		if (event.keyCode == cms_skipKeyCode)
			m_skipped = true;
		return A_consumed;
	case WindowEvent::K_touchEnded:
		// Unlike an update, ending a touch asks for deletion and consumes the event in one result.
		return A_delete | A_consumed;
	default:
		return A_consumed;
	}
}

CrcString const & CutsceneWindow::getCutsceneName() const
{
	return m_cutsceneName;
}
