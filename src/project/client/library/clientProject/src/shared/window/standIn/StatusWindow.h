#ifndef INCLUDED_StatusWindow_H
#define INCLUDED_StatusWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include "shared/core/CrcString.h"

#include <memory>
#include <string>

class Object;

// Stand-in for the status screen of the in-game view, still to come: the screen opened on a
// named page (with its argument) for the object shown, returning to the named window. It keeps
// what it was opened with and draws the common clear; on each update it keeps the zone
// connection going and serves the session's window requests. The issue that builds the window
// replaces it.
class StatusWindow : public InGameStandIn
{
public:
	StatusWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, std::string const & returnWindow, std::string const & pageName, std::string const & pageArgument, CrcString const & objectTemplate);

	std::shared_ptr<Object> const & getObject() const;
	std::string const & getReturnWindow() const;
	std::string const & getPageName() const;
	std::string const & getPageArgument() const;
	CrcString const & getObjectTemplate() const;

private:
	std::shared_ptr<Object> const m_object;
	std::string const m_returnWindow;
	std::string const m_pageName;
	std::string const m_pageArgument;
	CrcString const m_objectTemplate;
};

#endif
