#ifndef INCLUDED_AiTransitionTemplate_H
#define INCLUDED_AiTransitionTemplate_H

#include "shared/math/Vector2d.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <memory>

class CrcString;
class DataFileReadInterface;
class DataFileWriteInterface;
class FileResource;

// A transition of an AI behaviour graph from one state to another, with its priority,
// interval, interrupt flag, prerequisites on the character and on its target, actions, and
// where an editor draws it. Read and written only inside a graph; nothing here takes one.
//
//   FORM "TRAN" (also read as "BAST") > FORM "0002"|"0001"
//     CHUNK "DATA": int32 "sourceStateId", int32 "destinationStateId", int32 "priority",
//                   float "transitionInterval"; "0002" adds bool "Can Interrupt Behavior"
//                   ("0001" reads as true)
//     FORM "SPRE", FORM "TPRE": optional "PRQL"; FORM "SACT": optional "ACTL"
//     FORM "EDIT" > CHUNK "0000": int32 "id", float "x", float "y"
class AiTransitionTemplate : public std::enable_shared_from_this<AiTransitionTemplate>
{
public:
	// Reads the transition form at the reader's position; another tag is fatal.
	explicit AiTransitionTemplate(DataFileReadInterface & reader);
	AiTransitionTemplate(AiTransitionTemplate const &) = delete;
	AiTransitionTemplate & operator=(AiTransitionTemplate const &) = delete;

	int32 getSourceStateId() const;
	int32 getDestinationStateId() const;
	int32 getPriority() const;
	float getTransitionInterval() const;
	bool getCanInterruptBehavior() const;
	ObjectPrerequisite::List const & getSelfPrerequisites() const;
	ObjectPrerequisite::List const & getTargetPrerequisites() const;
	ObjectAction::List const & getTransitionActions() const;
	int32 getId() const;
	Vector2d const & getPosition() const;

	// Always "TRAN", version "0002".
	void write(DataFileWriteInterface & writer) const;
	// Validates each prerequisite and action with the owner (the graph) as their context.
	void validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const;

private:
	void load(DataFileReadInterface & reader);

	int32 m_sourceStateId;
	int32 m_destinationStateId;
	int32 m_priority;
	float m_transitionInterval;
	bool m_canInterruptBehavior;
	ObjectPrerequisite::List m_selfPrerequisites;
	ObjectPrerequisite::List m_targetPrerequisites;
	ObjectAction::List m_transitionActions;
	int32 m_id;
	Vector2d m_position;
};

#endif
