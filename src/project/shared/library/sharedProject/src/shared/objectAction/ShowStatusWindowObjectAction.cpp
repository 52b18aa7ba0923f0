/*
 * Carries a status window's name and context as plain strings, plus an object template path,
 * through the chunk file, the editor and a description; performing does nothing here. The editor
 * offers the template through a file picker, and the name and context as free text. Validation
 * warns of an empty name and of a set template that does not exist.
 */
#include "shared/objectAction/ShowStatusWindowObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"

Tag const ShowStatusWindowObjectAction::cms_tag = makeTag("SSWA");
char const * const ShowStatusWindowObjectAction::cms_name = "ShowStatusWindowObjectAction";

void ShowStatusWindowObjectAction::perform(Object &) const
{
}

void ShowStatusWindowObjectAction::write(DataFileWriteInterface & writer) const
{
	// load expects this same version tag, 0001, and the field order name, context, obt, so
	// changing one side means changing the other.
	ChunkForm::insert(writer, cms_tag, makeTag("0001"));
	writer.writeString(m_name, "name");
	writer.writeString(m_context, "context");
	writer.writeString(m_objectTemplateName, "obt");
	ChunkForm::exit(writer);
}

void ShowStatusWindowObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, makeTag("0001"));
	reader.readString(m_name);
	reader.readString(m_context);
	reader.readString(m_objectTemplateName);
	ChunkForm::exit(reader);
}

void ShowStatusWindowObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getString("name", m_name);
	encoder.getString("context", m_context);
	encoder.getFileName("obt", m_objectTemplateName);
}

void ShowStatusWindowObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setString("name", m_name);
	encoder.setString("context", m_context);
	encoder.setFileName("obt", "Select ObjectTemplate", "object", m_objectTemplateName, false);
}

std::string ShowStatusWindowObjectAction::describe() const
{
	char buffer[1024];
	// The template is left out of the description. Example: name "hero" and context "main" give
	// "ShowStatusWindowObjectAction hero main".
	return FormattedString<1024>::sprintf(buffer, "%s %s %s", cms_name, m_name.c_str(), m_context.c_str());
}

void ShowStatusWindowObjectAction::validate(CrcString const & ownerName, void *) const
{
	// An empty context draws no warning; only the name is required.
	WARNING(m_name.empty(), ("name is empty for %s", cms_name));
	// An empty template is allowed and skipped; only a set one must exist, checked with
	// FileSystem::exists passing true.
	WARNING(!m_objectTemplateName.isEmpty() && !FileSystem::exists(m_objectTemplateName, true),
		("%s %s missing object template %s", ownerName.getString(), cms_name, m_objectTemplateName.getString()));
}
