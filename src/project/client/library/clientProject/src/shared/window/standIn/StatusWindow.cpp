/*
 * Keeps the object, return window, page name, page argument and object template the status window
 * was opened with, as const members set once in the constructor, and then hands the window to
 * WindowManager::addWindow. Each getter returns a reference into the window, so the reference is
 * valid only while the window lives.
 */
#include "shared/window/standIn/StatusWindow.h"

#include "shared/window/WindowManager.h"

#include "shared/object/Object.h"

StatusWindow::StatusWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, std::string const & returnWindow, std::string const & pageName, std::string const & pageArgument, CrcString const & objectTemplate) :
	InGameStandIn("StatusWindow", staticData, session, false),
	m_object(object),
	m_returnWindow(returnWindow),
	m_pageName(pageName),
	m_pageArgument(pageArgument),
	m_objectTemplate(objectTemplate)
{
	// Runs after every member is initialised, so the manager receives a window whose stored
	// arguments are already set.
	WindowManager::addWindow(this);
}

std::shared_ptr<Object> const & StatusWindow::getObject() const
{
	return m_object;
}

std::string const & StatusWindow::getReturnWindow() const
{
	return m_returnWindow;
}

std::string const & StatusWindow::getPageName() const
{
	return m_pageName;
}

std::string const & StatusWindow::getPageArgument() const
{
	return m_pageArgument;
}

CrcString const & StatusWindow::getObjectTemplate() const
{
	return m_objectTemplate;
}
