/*
 * Stores the settings, session, object, text and dungeon-entry callback it was made with, and
 * returns each by const reference. The callback is kept but never invoked in this class, and an
 * empty one is accepted.
 */
#include "shared/window/standIn/QuestUiHelper.h"

QuestUiHelper::QuestUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, std::string const & text, DungeonEntry const & dungeonEntry) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_session(session),
	m_object(object),
	m_text(text),
	m_dungeonEntry(dungeonEntry)
{
}

std::shared_ptr<GameSettings> const & QuestUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & QuestUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<Object> const & QuestUiHelper::getObject() const
{
	return m_object;
}

std::string const & QuestUiHelper::getText() const
{
	return m_text;
}

QuestUiHelper::DungeonEntry const & QuestUiHelper::getDungeonEntry() const
{
	return m_dungeonEntry;
}
