#ifndef INCLUDED_DebugMenuWindow_H
#define INCLUDED_DebugMenuWindow_H

#include "shared/window/GameWindow.h"

#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// The testers' switchboard of the engine's debug flags. A flag's name, its section and key
// joined by "/", is shown as a tree split at every "/": a page lists the categories (sorted)
// and the flags (in flag order) directly below the current path; "debug|Category" N steps in,
// "debug|optionValue" N toggles, "debug|Back" steps out, and from the top opens the status
// screen's menu page on the player. Changes take effect at once and are not saved. While open
// it keeps the zone connection and the world going; the session's window requests wait.
class DebugMenuWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	DebugMenuWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindowName);
	~DebugMenuWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	bool getBoolean(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const override;

	std::string const & getCurrentPath() const;

private:
	struct Option
	{
		int32 flagIndex;
		std::string name;
	};

	void showPath(std::string const & path);
	void back();
	// The n of a label made of the prefix and n (the engine's decimal parse); -1 when the
	// label is not one of them or n is outside 0 to count - 1.
	static int32 numberAfter(CrcString const & label, char const * prefix, size_t count);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::string const m_returnWindowName;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	std::string m_currentPath;
	std::set<std::string> m_categories;
	std::vector<Option> m_options;
	std::string m_answer;
};

#endif
