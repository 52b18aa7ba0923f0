/*
 * Holds a message text and a broadcast flag. They are always written as chunk version 0001, can be
 * loaded from either version, and are offered to the editor and a description; performing does
 * nothing here. Validation warns when the text is empty.
 */
#include "shared/objectAction/SystemMessageObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

Tag const SystemMessageObjectAction::cms_tag = makeTag("SMSA");
char const * const SystemMessageObjectAction::cms_name = "SystemMessageObjectAction";

void SystemMessageObjectAction::perform(Object &) const
{
}

namespace SystemMessageObjectActionNamespace
{
	// Version 0000 holds only the text; version 0001 adds the broadcast flag after it.
	Tag const cms_textOnlyVersion = makeTag("0000");
	Tag const cms_broadcastVersion = makeTag("0001");
}

using namespace SystemMessageObjectActionNamespace;

void SystemMessageObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, cms_broadcastVersion);
	writer.writeString(m_text, "text");
	// The flag is written as an int8 of 1 or 0 and read back with readBool.
	writer.writeInt8(m_broadcast ? 1 : 0, "broadcast");
	ChunkForm::exit(writer);
}

void SystemMessageObjectAction::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_textOnlyVersion && version != cms_broadcastVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);
	reader.readString(m_text);
	// For version 0000 nothing sets m_broadcast, so it keeps its current value, which is true on a
	// new action.
	if (version == cms_broadcastVersion)
		m_broadcast = reader.readBool();
	reader.exitChunk();
	reader.exitForm();
}

void SystemMessageObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getString("text", m_text);
	encoder.getBoolean("broadcast", m_broadcast);
}

void SystemMessageObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setString("text", m_text);
	encoder.setBoolean("broadcast", m_broadcast);
}

std::string SystemMessageObjectAction::describe() const
{
	char buffer[1024];
	// Example: text "Hi" with broadcast set gives "SystemMessageObjectAction Hi (broadcast)";
	// without it, the suffix is left off.
	return FormattedString<1024>::sprintf(buffer, "%s %s%s", cms_name, m_text.c_str(), m_broadcast ? " (broadcast)" : "");
}

void SystemMessageObjectAction::validate(CrcString const & ownerName, void *) const
{
	WARNING(m_text.empty(), ("%s - %s has empty text", ownerName.getString(), cms_name));
}
