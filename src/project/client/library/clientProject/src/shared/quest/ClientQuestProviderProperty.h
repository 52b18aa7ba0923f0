#ifndef INCLUDED_ClientQuestProviderProperty_H
#define INCLUDED_ClientQuestProviderProperty_H

#include "shared/property/Property.h"

// The least of a quest giver's client property: whether it offers a quest and whether a
// quest is ready to hand in to it, found under its class name's id. The quester's rules set
// both; until then they stay false.
class ClientQuestProviderProperty : public Property
{
public:
	// The CRC-32C of "ClientQuestProviderProperty".
	static uint32 getClassPropertyId();
	// Null when the object has none.
	static ClientQuestProviderProperty * find(Object & object);

	explicit ClientQuestProviderProperty(Object & owner);
	~ClientQuestProviderProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;

	bool isOfferingQuest() const;
	bool isReadyToTurnIn() const;
	void setOfferingQuest(bool offering);
	void setReadyToTurnIn(bool ready);

private:
	bool m_offeringQuest;
	bool m_readyToTurnIn;
};

#endif
