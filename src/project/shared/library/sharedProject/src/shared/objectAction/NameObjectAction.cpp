/*
 * Implements the one-name shape: the kind's hooks choose the layout, key, value name and choices,
 * and this code writes and reads the name in that layout, hands it to the editor as a selection
 * and describes it. write and load branch on the same layout, so a kind must answer alike for both
 * or its files cannot be read back.
 */
#include "shared/objectAction/NameObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace NameObjectActionNamespace
{
	// Version "0000" names the chunk in the chunk layout but an inner FORM in the form layout,
	// where "DATA" names the chunk.
	Tag const cms_nameActionVersion = makeTag("0000");
	Tag const cms_nameActionData = makeTag("DATA");
}

using namespace NameObjectActionNamespace;

NameObjectAction::NameObjectAction() :
	ObjectAction(),
	m_name()
{
}

CrcString const & NameObjectAction::getNameValue() const
{
	return m_name;
}

void NameObjectAction::setNameValue(CrcString const & name)
{
	m_name = name;
}

void NameObjectAction::perform(Object &) const
{
}

NameObjectAction::Layout NameObjectAction::getLayout() const
{
	return L_chunk;
}

void NameObjectAction::write(DataFileWriteInterface & writer) const
{
	// The form layout nests three levels, so three exits follow, the chunk and then two forms, in
	// the reverse of entry.
	if (getLayout() == L_form)
	{
		writer.insertForm(getTag());
		writer.insertForm(cms_nameActionVersion);
		writer.insertChunk(cms_nameActionData);
		writer.writeString(m_name, getValueName());
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		return;
	}
	ChunkForm::insert(writer, getTag(), cms_nameActionVersion);
	writer.writeString(m_name, getValueName());
	ChunkForm::exit(writer);
}

char const * NameObjectAction::getValueName() const
{
	// Returns the key, so by default the file and the editor use the same name.
	return getKey();
}

void NameObjectAction::load(DataFileReadInterface & reader)
{
	if (getLayout() == L_form)
	{
		reader.enterForm(getTag());
		// Only the form layout checks the version here; the chunk layout leaves it to
		// ChunkForm::enter.
		if (reader.getCurrentTag() != cms_nameActionVersion)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(cms_nameActionVersion);
		reader.enterChunk(cms_nameActionData);
		reader.readString(m_name);
		reader.exitChunk();
		reader.exitForm();
		reader.exitForm();
		return;
	}
	ChunkForm::enter(reader, getTag(), cms_nameActionVersion);
	reader.readString(m_name);
	ChunkForm::exit(reader);
}

void NameObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getStringSelection(getKey(), m_name);
}

void NameObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	// The choices are asked of the kind anew on every encode, not kept.
	encoder.setStringSelection(getKey(), getChoices(), m_name);
}

std::string NameObjectAction::describe() const
{
	char buffer[1024];
	return FormattedString<1024>::sprintf(buffer, "%s %s", getName(), m_name.getString());
}
