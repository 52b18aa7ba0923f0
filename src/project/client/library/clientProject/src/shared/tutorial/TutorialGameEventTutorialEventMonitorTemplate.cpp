/*
 * Defines the "TGME" tutorial monitor kind, whose one datum is the name of the game event to wait
 * for. That string moves between the FORM "TGME" > "0000" chunk (read by the reader constructor,
 * written by write), the data encoder under "Context", and getContext/setContext; validate warns
 * when it is empty. install puts remove on the ExitChain before it registers the default and file
 * creators, and createMonitor builds a monitor from a shared pointer to this template.
 */
#include "shared/tutorial/TutorialGameEventTutorialEventMonitorTemplate.h"

#include "shared/tutorial/TutorialGameEventTutorialEventMonitor.h"

#include "shared/core/ChunkForm.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace TutorialGameEventTutorialEventMonitorTemplateNamespace
{
	// Entered on read and inserted on write, so the two stay in step.
	Tag const cs_gameEventFormVersion = makeTag("0000");
}

using namespace TutorialGameEventTutorialEventMonitorTemplateNamespace;

// The tag is both the form tag and, with the display name, the factory registration key.
Tag const TutorialGameEventTutorialEventMonitorTemplate::cms_tag = makeTag("TGME");
char const * const TutorialGameEventTutorialEventMonitorTemplate::cms_displayName = "Tutorial Game Event Occurred";
// Used both as the file field name and as the encoder key.
char const * const TutorialGameEventTutorialEventMonitorTemplate::cms_valueName = "Context";

void TutorialGameEventTutorialEventMonitorTemplate::install()
{
	// The ExitChain entry comes first, as in the other kinds, and registration follows.
	ExitChain::add(remove, "TutorialGameEventTutorialEventMonitorTemplate");
	TutorialEventMonitorTemplateFactory::registerTemplate(cms_tag, cms_displayName, &defaultCreate<TutorialGameEventTutorialEventMonitorTemplate>, &fileCreate<TutorialGameEventTutorialEventMonitorTemplate>);
}

void TutorialGameEventTutorialEventMonitorTemplate::remove()
{
	TutorialEventMonitorTemplateFactory::unregisterTemplate(cms_tag, cms_displayName);
}

// A default template has an empty context, so validate warns until a context is set.
TutorialGameEventTutorialEventMonitorTemplate::TutorialGameEventTutorialEventMonitorTemplate() = default;

TutorialGameEventTutorialEventMonitorTemplate::TutorialGameEventTutorialEventMonitorTemplate(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, cs_gameEventFormVersion);
	// No check here; an empty string read from the file is left to validate.
	reader.readString(m_context);
	ChunkForm::exit(reader);
}

TutorialGameEventTutorialEventMonitorTemplate::~TutorialGameEventTutorialEventMonitorTemplate() = default;

void TutorialGameEventTutorialEventMonitorTemplate::validate(CrcString const & ownerName) const
{
	// Only warns; a monitor can still be built from the template.
	WARNING(m_context.isEmpty(), ("%s: %s event monitor has empty %s", ownerName.getString(), cms_displayName, cms_valueName));
}

void TutorialGameEventTutorialEventMonitorTemplate::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, cs_gameEventFormVersion);
	writer.writeString(m_context, cms_valueName);
	ChunkForm::exit(writer);
}

void TutorialGameEventTutorialEventMonitorTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setString(cms_valueName, m_context);
}

void TutorialGameEventTutorialEventMonitorTemplate::decodeData(DataEncoder const & encoder)
{
	// Reads under the same key that encodeData writes.
	encoder.getString(cms_valueName, m_context);
}

char const * TutorialGameEventTutorialEventMonitorTemplate::getName() const
{
	return cms_displayName;
}

std::shared_ptr<TutorialEventMonitor> TutorialGameEventTutorialEventMonitorTemplate::createMonitor(std::shared_ptr<EventContextOwner> const & owner) const
{
	// The new monitor copies the context at this point; the template must be owned by a shared_ptr
	// for shared_from_this to work.
	return std::make_shared<TutorialGameEventTutorialEventMonitor>(std::static_pointer_cast<TutorialGameEventTutorialEventMonitorTemplate const>(shared_from_this()), owner);
}

CrcString const & TutorialGameEventTutorialEventMonitorTemplate::getContext() const
{
	return m_context;
}

void TutorialGameEventTutorialEventMonitorTemplate::setContext(CrcString const & context)
{
	// Changes the template only; monitors already built keep their own copy.
	m_context = context;
}
