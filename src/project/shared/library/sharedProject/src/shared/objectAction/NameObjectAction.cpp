#include "shared/objectAction/NameObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace NameObjectActionNamespace
{
	Tag const cms_nameActionVersion = makeTag("0000");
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

void NameObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, getTag(), cms_nameActionVersion);
	writer.writeString(m_name, getValueName());
	ChunkForm::exit(writer);
}

char const * NameObjectAction::getValueName() const
{
	return getKey();
}

void NameObjectAction::load(DataFileReadInterface & reader)
{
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
	encoder.setStringSelection(getKey(), getChoices(), m_name);
}

std::string NameObjectAction::describe() const
{
	char buffer[1024];
	return FormattedString<1024>::sprintf(buffer, "%s %s", getName(), m_name.getString());
}
