/*
 * Builds, packs and unpacks the two tutorial messages. Each reading constructor zeroes its fields
 * and then reads them in the same order that pack writes them.
 */
#include "shared/player/tutorial/TutorialMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

TutorialAdvanceToNextStageMessage::TutorialAdvanceToNextStageMessage(uint32 const categoryNameCrc, uint32 const stageNameCrc, uint32 const completionKind) :
	m_categoryNameCrc(categoryNameCrc),
	m_stageNameCrc(stageNameCrc),
	m_completionKind(completionKind)
{
}

TutorialAdvanceToNextStageMessage::TutorialAdvanceToNextStageMessage(MessageReader & reader) :
	m_categoryNameCrc(0),
	m_stageNameCrc(0),
	m_completionKind(0)
{
	// The order must match pack: category CRC, stage CRC, completion kind.
	reader >> m_categoryNameCrc >> m_stageNameCrc >> m_completionKind;
}

void TutorialAdvanceToNextStageMessage::pack(MessageWriter & writer) const
{
	writer << m_categoryNameCrc << m_stageNameCrc << m_completionKind;
}

TutorialEventOccurredMessage::TutorialEventOccurredMessage(uint32 const entryNameCrc) :
	m_entryNameCrc(entryNameCrc)
{
}

TutorialEventOccurredMessage::TutorialEventOccurredMessage(MessageReader & reader) :
	m_entryNameCrc(0)
{
	// There is one field, so one read mirrors the single write in pack.
	reader >> m_entryNameCrc;
}

void TutorialEventOccurredMessage::pack(MessageWriter & writer) const
{
	writer << m_entryNameCrc;
}
