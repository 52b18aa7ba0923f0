#include "shared/quest/ClientQuestProviderProperty.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

uint32 ClientQuestProviderProperty::getClassPropertyId()
{
	static uint32 const id = Crc::calculate("ClientQuestProviderProperty");
	return id;
}

ClientQuestProviderProperty * ClientQuestProviderProperty::find(Object & object)
{
	return dynamic_cast<ClientQuestProviderProperty *>(object.getProperty(getClassPropertyId()).get());
}

ClientQuestProviderProperty::ClientQuestProviderProperty(Object & owner) :
	Property(owner),
	m_offeringQuest(false),
	m_readyToTurnIn(false)
{
}

ClientQuestProviderProperty::~ClientQuestProviderProperty() = default;

uint32 ClientQuestProviderProperty::getPropertyId() const { return getClassPropertyId(); }
char const * ClientQuestProviderProperty::getPropertyName() const { return "ClientQuestProviderProperty"; }
bool ClientQuestProviderProperty::isPropertyId(uint32 const propertyId) const { return propertyId == getClassPropertyId(); }
bool ClientQuestProviderProperty::needsAlter() const { return false; }

bool ClientQuestProviderProperty::isOfferingQuest() const { return m_offeringQuest; }
bool ClientQuestProviderProperty::isReadyToTurnIn() const { return m_readyToTurnIn; }
void ClientQuestProviderProperty::setOfferingQuest(bool const offering) { m_offeringQuest = offering; }
void ClientQuestProviderProperty::setReadyToTurnIn(bool const ready) { m_readyToTurnIn = ready; }
