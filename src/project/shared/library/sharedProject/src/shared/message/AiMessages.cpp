/*
 * Packs and unpacks the AI and animation-modifier messages, and each reader constructor reads its
 * fields in the order its pack writes them. Most of them are fixed runs of scalars.
 * DebugAiBehaviorMessage carries a uint16 count of drawables, each built by DebugDrawableFactory
 * from its tag. It stops early when a drawable cannot be read and drains the remaining bytes
 * through skipRest.
 */
#include "shared/message/AiMessages.h"

#include "shared/graphics/DebugDrawable.h"
#include "shared/graphics/DebugDrawableFactory.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

#include <algorithm>

namespace AiMessagesNamespace
{
	// A drawable is at least its tag.
	size_t const cms_drawableWireSize = 4;
	// The largest count a uint16 can hold; pack writes at most this many drawables, so the count
	// it writes always fits.
	size_t const cms_maximumDrawables = 0xFFFF;

	// Drains the reader in chunks of at most 256 bytes until none remain; 600 bytes left are read
	// as 256, 256 and 88, then the loop ends on zero.
	void skipRest(MessageReader & reader)
	{
		char buffer[256];
		while (size_t const count = std::min(reader.getBytesRemaining(), sizeof(buffer)))
			reader.read(buffer, count);
	}
}

using namespace AiMessagesNamespace;

// ======================================================================

AiEngagedMessage::AiEngagedMessage(int32 const objectId, bool const engaged) :
	m_objectId(objectId),
	m_engaged(engaged)
{
}

AiEngagedMessage::AiEngagedMessage(MessageReader & reader) :
	m_objectId(0),
	m_engaged(false)
{
	reader >> m_objectId >> m_engaged;
}

void AiEngagedMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_engaged;
}

// ======================================================================

DebugAiBehaviorMessage::DebugAiBehaviorMessage(int32 const objectId, Drawables const & drawables) :
	m_objectId(objectId),
	m_drawables(drawables),
	m_complete(true)
{
}

DebugAiBehaviorMessage::DebugAiBehaviorMessage(MessageReader & reader) :
	m_objectId(0),
	m_complete(true)
{
	reader >> m_objectId;
	uint16 count = 0;
	reader >> count;
	// Capacity comes from getListRoom, given both the declared count and the 4-byte minimum size
	// of a drawable, not from the count alone.
	m_drawables.reserve(reader.getListRoom(count, cms_drawableWireSize));
	for (uint16 i = 0; reader.hasListEntry(i, count, cms_drawableWireSize); ++i)
	{
		std::shared_ptr<DebugDrawable> drawable = DebugDrawableFactory::create(reader);
		if (!drawable)
		{
			// The factory has warned; what follows cannot be told apart, so it is not read.
			m_complete = false;
			// Once the factory returns null, the bytes after it are consumed unread and the
			// drawables already read are kept.
			skipRest(reader);
			return;
		}
		// The payload ended inside it: the reader has warned.
		if (reader.hasFailed())
			break;
		// Reached only when the drawable was read without the reader failing; when the reader
		// fails, the loop breaks with m_complete still true.
		m_drawables.push_back(std::move(drawable));
	}
}

void DebugAiBehaviorMessage::pack(MessageWriter & writer) const
{
	// Null drawables are skipped and the rest are capped at 65535, so the count written next
	// equals the drawables that follow; 70000 non-null entries write 65535.
	Drawables written;
	for (std::shared_ptr<DebugDrawable> const & drawable : m_drawables)
		if (drawable && written.size() < cms_maximumDrawables)
			written.push_back(drawable);
	writer << m_objectId << static_cast<uint16>(written.size());
	for (std::shared_ptr<DebugDrawable> const & drawable : written)
		DebugDrawable::writeWithTag(*drawable, writer);
}

// ======================================================================

UpdateAiLevelMessage::UpdateAiLevelMessage(int32 const objectId, uint32 const level, float const health) :
	m_objectId(objectId),
	m_level(level),
	m_health(health)
{
}

UpdateAiLevelMessage::UpdateAiLevelMessage(MessageReader & reader) :
	m_objectId(0),
	m_level(0),
	m_health(0.0f)
{
	reader >> m_objectId >> m_level >> m_health;
}

void UpdateAiLevelMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_level << m_health;
}

// ======================================================================

AddAnimationStateModifierMessage::AddAnimationStateModifierMessage(int32 const objectId, int32 const modifierId) :
	m_objectId(objectId),
	m_modifierId(modifierId)
{
}

AddAnimationStateModifierMessage::AddAnimationStateModifierMessage(MessageReader & reader) :
	m_objectId(0),
	m_modifierId(0)
{
	reader >> m_objectId >> m_modifierId;
}

void AddAnimationStateModifierMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_modifierId;
}

// ======================================================================

RemoveAnimationStateModifierMessage::RemoveAnimationStateModifierMessage(int32 const objectId, int32 const modifierId) :
	m_objectId(objectId),
	m_modifierId(modifierId)
{
}

RemoveAnimationStateModifierMessage::RemoveAnimationStateModifierMessage(MessageReader & reader) :
	m_objectId(0),
	m_modifierId(0)
{
	reader >> m_objectId >> m_modifierId;
}

void RemoveAnimationStateModifierMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_modifierId;
}
