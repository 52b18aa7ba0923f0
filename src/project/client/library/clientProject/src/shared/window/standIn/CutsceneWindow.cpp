#include "shared/window/standIn/CutsceneWindow.h"

#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace CutsceneWindowNamespace
{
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
}

CutsceneWindow::CutsceneWindow(CrcString const & cutsceneName) :
	Window("CutsceneWindow", 0),
	m_cutsceneName(cutsceneName)
{
	WindowManager::addWindow(this);
}

int CutsceneWindow::handleEvent(WindowEvent & event)
{
	switch (event.kind)
	{
	case WindowEvent::K_update:
		// A cutscene of no length has played out.
		return A_delete;
	case WindowEvent::K_touchEnded:
		return A_delete | A_consumed;
	default:
		return A_consumed;
	}
}

CrcString const & CutsceneWindow::getCutsceneName() const
{
	return m_cutsceneName;
}
