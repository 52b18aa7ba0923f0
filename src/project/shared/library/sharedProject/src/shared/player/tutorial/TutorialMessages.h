#ifndef INCLUDED_TutorialMessages_H
#define INCLUDED_TutorialMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// What the client tells the zone server of the player's tutorials. Only the client sends them;
// the reading constructors serve the catalogue.

// The player's current stage of a category is complete: the category's and the stage's name
// CRCs, and how (1: a listened ui event, a camera rotation, a zoom, a joystick move or the
// advance command; 0: viewing the completion page).
class TutorialAdvanceToNextStageMessage : public MessageBase
{
	MESSAGE_TYPE("TutorialAdvanceToNextStage")

public:
	TutorialAdvanceToNextStageMessage(uint32 categoryNameCrc, uint32 stageNameCrc, uint32 completionKind);
	explicit TutorialAdvanceToNextStageMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getCategoryNameCrc() const { return m_categoryNameCrc; }
	uint32 getStageNameCrc() const { return m_stageNameCrc; }
	uint32 getCompletionKind() const { return m_completionKind; }

private:
	uint32 m_categoryNameCrc;
	uint32 m_stageNameCrc;
	uint32 m_completionKind;
};

// The event of a watched tutorial entry happened: the entry's name CRC.
class TutorialEventOccurredMessage : public MessageBase
{
	MESSAGE_TYPE("TutorialEventOccurred")

public:
	explicit TutorialEventOccurredMessage(uint32 entryNameCrc);
	explicit TutorialEventOccurredMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getEntryNameCrc() const { return m_entryNameCrc; }

private:
	uint32 m_entryNameCrc;
};

#endif
