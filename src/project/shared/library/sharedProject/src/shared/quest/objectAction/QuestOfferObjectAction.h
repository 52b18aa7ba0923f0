#ifndef INCLUDED_QuestOfferObjectAction_H
#define INCLUDED_QuestOfferObjectAction_H

#include "shared/objectAction/ObjectAction.h"

#include "shared/core/CrcString.h"

class DataFileReadInterface;

// The shape of the kinds that offer the player a quest or its completion: the quest's
// template file name, an icon's file name and the display name, all empty by default, the
// values the offer messages carry. Only version "0000" exists:
//
//   FORM tag > CHUNK "0000": string <quest key>, string <icon key>, string "Display Name"
//
// The editor shows file-name entries for the quest and the icon and a string for the display
// name; the description is "<class name> <quest>" (within 1022 characters). Performing does
// nothing in the client: the zone server sends the offer.
class QuestOfferObjectAction : public ObjectAction
{
public:
	CrcString const & getQuest() const;
	CrcString const & getIcon() const;
	CrcString const & getDisplayName() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Takes each entry the encoder holds.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// All three, each whatever the others found: "%s has %s that <verb> unknown quest [%s]"
	// (owner, class name, quest) when no file of the quest's name exists, the file resource
	// validator's report for the icon, and "%s has %s that <verb> quest [%s] with no display
	// name" when the display name is empty.
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	QuestOfferObjectAction();

	virtual char const * getQuestKey() const = 0;
	virtual char const * getIconKey() const = 0;
	// "offers" or "completes".
	virtual char const * getVerb() const = 0;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_quest;
	CrcString m_icon;
	CrcString m_displayName;
};

#endif
