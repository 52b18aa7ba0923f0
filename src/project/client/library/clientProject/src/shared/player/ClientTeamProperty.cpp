#include "shared/player/ClientTeamProperty.h"

#include "shared/player/TeamTable.h"

#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"

ClientTeamProperty::ClientTeamProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	TeamProperty(owner, propertyTemplate),
	m_indicator()
{
}

ClientTeamProperty::~ClientTeamProperty() = default;

void ClientTeamProperty::onTeamChanged(CrcString const & team)
{
	detachIndicator();
	// An unknown team gives the table's default entry, which names no marker.
	CrcString const & indicatorTemplate = TeamTable::find(team).indicatorObjectTemplate;
	if (indicatorTemplate.isEmpty())
		return;
	std::shared_ptr<Object> const indicator = ObjectTemplateList::createObject(indicatorTemplate);
	getOwner().addChildObject(indicator, CrcString());
	m_indicator = indicator;
}

void ClientTeamProperty::detachIndicator()
{
	std::shared_ptr<Object> const indicator = m_indicator.lock();
	m_indicator.reset();
	// Only while it still hangs on the owner: something else may have taken it off.
	if (indicator && indicator->getParent().get() == &getOwner())
		getOwner().removeChildObject(indicator);
}
