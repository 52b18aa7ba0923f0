#ifndef INCLUDED_QuestUiHelper_H
#define INCLUDED_QuestUiHelper_H

#include "shared/core/CrcString.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <functional>
#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class Object;

// Stand-in for the helper that answers the labels of the domain "quest": it keeps what it
// was made with and answers nothing, so every label goes on. The shared user-interface helpers
// replace it.
class QuestUiHelper : public UiParameterInterfaceHelper
{
public:
	// The host's dungeon entry: (static data, session, return window name, dungeon name).
	typedef std::function<void(std::shared_ptr<GameSettings> const &, std::shared_ptr<DynamicData> const &, std::string const &, CrcString const &)> DungeonEntry;

	QuestUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, std::string const & text, DungeonEntry const & dungeonEntry);

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<Object> const & getObject() const;
	std::string const & getText() const;
	DungeonEntry const & getDungeonEntry() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
	std::string const m_text;
	DungeonEntry const m_dungeonEntry;
};

#endif
