#include "shared/player/CharacterListEntry.h"

#include "shared/message/AssetName.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

MessageReader & operator>>(MessageReader & reader, CharacterListEntry & value)
{
	reader >> value.id;
	reader >> value.objectTemplateCrc;
	reader >> value.name;
	reader >> value.level;
	reader >> value.lastValue;
	value.objectTemplateName = AssetName::findOrWarn(value.objectTemplateCrc, "obt", "object template, CharacterListEntry");
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, CharacterListEntry const & value)
{
	writer << value.id;
	writer << value.objectTemplateCrc;
	writer << value.name;
	writer << value.level;
	writer << value.lastValue;
	return writer;
}
