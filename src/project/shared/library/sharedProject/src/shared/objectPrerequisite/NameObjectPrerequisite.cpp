/*
 * Holds one name for a prerequisite kind and carries it through the editor, the data file and the
 * description. The subclass supplies the tag, key, layout, choices and file entry through the
 * virtual hooks. write and load walk the same nesting, so a kind's getLayout must give the same
 * answer when saving and when reading. The name starts empty and changes only through
 * setNameValue, decodeData and load.
 */
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"

namespace NameObjectPrerequisiteNamespace
{
	Tag const cms_nameVersion = makeTag("0000");
	Tag const cms_nameDataTag = makeTag("DATA");
}

using namespace NameObjectPrerequisiteNamespace;

NameObjectPrerequisite::NameObjectPrerequisite() :
	ObjectPrerequisite(),
	m_name()
{
}

CrcString const & NameObjectPrerequisite::getNameValue() const
{
	return m_name;
}

void NameObjectPrerequisite::setNameValue(CrcString const & name)
{
	m_name = name;
}

// The default chunk layout. A kind that overrides this with L_form gets the extra version form and
// "DATA" chunk in both write and load.
NameObjectPrerequisite::Layout NameObjectPrerequisite::getLayout() const
{
	return L_chunk;
}

char const * NameObjectPrerequisite::getWrittenKey() const
{
	return getKey();
}

std::string NameObjectPrerequisite::describe() const
{
	// The buffer size follows the layout: 1024 bytes for L_form and 128 for L_chunk. A long name
	// in a chunk-layout kind therefore has far less room in its description.
	if (getLayout() == L_form)
	{
		char buffer[1024];
		return FormattedString<1024>::sprintf(buffer, "%s %s", getName(), m_name.getString());
	}
	char buffer[128];
	return FormattedString<128>::sprintf(buffer, "%s %s", getName(), m_name.getString());
}

std::vector<CrcString> NameObjectPrerequisite::getChoices() const
{
	return {};
}

NameObjectPrerequisite::FileEntry const * NameObjectPrerequisite::getFileEntry() const
{
	return nullptr;
}

void NameObjectPrerequisite::warnIfFileMissing(CrcString const & ownerName, char const * const what) const
{
	WARNING(!FileSystem::exists(m_name, true), ("%s %s specifies missing %s template %s", ownerName.getString(), getName(), what, m_name.getString()));
}

void NameObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	// A kind with a file entry is edited through a file-name field, using that entry's dialog
	// title and directory. Every other kind picks among getChoices, which is empty by default.
	if (FileEntry const * const file = getFileEntry())
		encoder.setFileName(getKey(), file->dialogTitle, file->directory, m_name, false);
	else
		encoder.setStringSelection(getKey(), getChoices(), m_name);
}

void NameObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	// This must branch the same way as encodeData, so the value is read back from the same kind of
	// field it was shown in.
	if (getFileEntry())
		encoder.getFileName(getKey(), m_name);
	else
		encoder.getStringSelection(getKey(), m_name);
}

void NameObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(getTag());
	if (getLayout() == L_form)
	{
		writer.insertForm(cms_nameVersion);
		writer.insertChunk(cms_nameDataTag);
		writer.writeString(m_name, getWrittenKey());
		writer.exitChunk();
		writer.exitForm();
	}
	else
	{
		// In the chunk layout, the version tag itself names the chunk that holds the string.
		writer.insertChunk(cms_nameVersion);
		writer.writeString(m_name, getWrittenKey());
		writer.exitChunk();
	}
	writer.exitForm();
}

void NameObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(getTag());
	// The version is checked before entering it, so the enterForm or enterChunk below takes the
	// tag just found.
	if (reader.getCurrentTag() != cms_nameVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	if (getLayout() == L_form)
	{
		reader.enterForm(cms_nameVersion);
		reader.enterChunk(cms_nameDataTag);
		reader.readString(m_name);
		reader.exitChunk();
		reader.exitForm();
	}
	else
	{
		reader.enterChunk(cms_nameVersion);
		reader.readString(m_name);
		reader.exitChunk();
	}
	reader.exitForm();
}
