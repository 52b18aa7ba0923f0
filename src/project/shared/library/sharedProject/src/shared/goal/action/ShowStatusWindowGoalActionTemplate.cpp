/*
 * Describes a goal action that names a status window, a context string, an optional object
 * template file and an optional state control name and value. It moves these between data files,
 * the editor's DataEncoder and validation. Files at "0000" hold only the first three strings,
 * while "0001" adds the state control. write always emits "0001", so an old file that is loaded
 * and saved gains an empty control name and the value 0.
 */
#include "shared/goal/action/ShowStatusWindowGoalActionTemplate.h"

#include "shared/goal/action/GoalActionTemplateFactory.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/FileResourceExistsValidator.h"

namespace ShowStatusWindowGoalActionTemplateNamespace
{
	// Both versions can be read. Only the newer one is written.
	Tag const cms_statusWindowVersion0000 = makeTag("0000");
	Tag const cms_statusWindowVersion0001 = makeTag("0001");
}

using namespace ShowStatusWindowGoalActionTemplateNamespace;

Tag const & ShowStatusWindowGoalActionTemplate::getStaticTag()
{
	static Tag const s_tag = makeTag("SSWA");
	return s_tag;
}

CrcString const & ShowStatusWindowGoalActionTemplate::getStaticName()
{
	static CrcString const s_name("ShowStatusWindowGoalActionTemplate");
	return s_name;
}

void ShowStatusWindowGoalActionTemplate::install()
{
	GoalActionTemplateFactory::installKind<ShowStatusWindowGoalActionTemplate>();
}

// These defaults are exactly what a "0000" file leaves behind, because that version never sets the
// state control fields.
ShowStatusWindowGoalActionTemplate::ShowStatusWindowGoalActionTemplate() :
	m_windowName(),
	m_context(),
	m_objectTemplate(),
	m_stateControlName(),
	m_stateControlValue(0)
{
}

ShowStatusWindowGoalActionTemplate::ShowStatusWindowGoalActionTemplate(DataFileReadInterface & reader) :
	ShowStatusWindowGoalActionTemplate()
{
	// Any other version tag is rejected by readVersionChunk. The first three strings are read in
	// the same order for both versions.
	readVersionChunk(reader, getStaticTag(), {cms_statusWindowVersion0000, cms_statusWindowVersion0001}, [&](Tag const version) {
		reader.readString(m_windowName);
		reader.readString(m_context);
		reader.readString(m_objectTemplate);
		// The state control fields exist only from "0001" on. Reading them from a "0000" chunk
		// would run past its end.
		if (version == cms_statusWindowVersion0001)
		{
			reader.readString(m_stateControlName);
			m_stateControlValue = reader.readInt32();
		}
	});
}

ShowStatusWindowGoalActionTemplate::ShowStatusWindowGoalActionTemplate(DataEncoder const & encoder) :
	ShowStatusWindowGoalActionTemplate()
{
	encoder.getString("windowName", m_windowName);
	encoder.getString("context", m_context);
	encoder.getFileName("objectTemplate", m_objectTemplate);
	encoder.getString("stateControlName", m_stateControlName);
	// The decoded integer is copied only when getInteger reports success, so a missing entry keeps
	// the default value of 0.
	int value = 0;
	if (encoder.getInteger("stateControlValue", value))
		m_stateControlValue = value;
}

std::string const & ShowStatusWindowGoalActionTemplate::getWindowName() const
{
	return m_windowName;
}

std::string const & ShowStatusWindowGoalActionTemplate::getContext() const
{
	return m_context;
}

CrcString const & ShowStatusWindowGoalActionTemplate::getObjectTemplate() const
{
	return m_objectTemplate;
}

CrcString const & ShowStatusWindowGoalActionTemplate::getStateControlName() const
{
	return m_stateControlName;
}

int32 ShowStatusWindowGoalActionTemplate::getStateControlValue() const
{
	return m_stateControlValue;
}

Tag const & ShowStatusWindowGoalActionTemplate::getTag() const
{
	return getStaticTag();
}

CrcString const & ShowStatusWindowGoalActionTemplate::getName() const
{
	return getStaticName();
}

void ShowStatusWindowGoalActionTemplate::validate(CrcString const & context) const
{
	// An empty window name is the only condition checked unconditionally.
	WARNING(m_windowName.empty(), ("%s:  No window name specified for ShowStatusWindowGoalActionTemplate", context.getString()));
	// The object template is optional. The file existence check runs only when a name is present,
	// so an empty field never raises a missing-file warning.
	if (!m_objectTemplate.isEmpty())
		FileResourceExistsValidator::validate(m_objectTemplate, context);
}

void ShowStatusWindowGoalActionTemplate::write(DataFileWriteInterface & writer) const
{
	// Always writes the newest version, with all five fields in the order the reader expects for
	// "0001".
	writeVersionChunk(writer, getStaticTag(), cms_statusWindowVersion0001, [&] {
		writer.writeString(m_windowName, "windowName");
		writer.writeString(m_context, "context");
		writer.writeString(m_objectTemplate, "objectTemplate");
		writer.writeString(m_stateControlName, "stateControlName");
		writer.writeInt32(m_stateControlValue, "stateControlValue");
	});
}

void ShowStatusWindowGoalActionTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setString("windowName", m_windowName);
	encoder.setString("context", m_context);
	// Lets the editor pick a file from the "object" directory. The final false is passed through
	// to setFileName as given.
	encoder.setFileName("objectTemplate", "Select ObjectTemplate", "object", m_objectTemplate, false);
	encoder.setString("stateControlName", m_stateControlName);
	encoder.setInteger("stateControlValue", m_stateControlValue);
}
