#ifndef INCLUDED_TutorialEventMonitorTemplate_H
#define INCLUDED_TutorialEventMonitorTemplate_H

#include <memory>

class CrcString;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class EventContextOwner;
class TutorialEventMonitor;

// What a tutorial entry waits for (a camera rotation, a zoom, a named game event): the data
// of one kind of tutorial event monitor, read from the kind's form and shared, and the maker
// of live monitors of the kind. Each kind's form is FORM tag > CHUNK "0000" with its values;
// the kinds register with the TutorialEventMonitorTemplateFactory under their tags.
class TutorialEventMonitorTemplate : public std::enable_shared_from_this<TutorialEventMonitorTemplate>
{
public:
	// The kind with its defaults, and the kind read from the form at the reader's position:
	// the factory's two create functions of each kind.
	template <class Kind>
	static std::shared_ptr<TutorialEventMonitorTemplate const> defaultCreate()
	{
		return std::make_shared<Kind>();
	}

	template <class Kind>
	static std::shared_ptr<TutorialEventMonitorTemplate const> fileCreate(DataFileReadInterface & reader)
	{
		return std::make_shared<Kind>(reader);
	}

	TutorialEventMonitorTemplate();
	virtual ~TutorialEventMonitorTemplate();
	TutorialEventMonitorTemplate(TutorialEventMonitorTemplate const &) = delete;
	TutorialEventMonitorTemplate & operator=(TutorialEventMonitorTemplate const &) = delete;

	// Problems of the values, as warnings naming the owner.
	virtual void validate(CrcString const & ownerName) const = 0;
	virtual void write(DataFileWriteInterface & writer) const = 0;
	virtual void encodeData(DataEncoder & encoder) const = 0;
	virtual void decodeData(DataEncoder const & encoder) = 0;
	// The kind's display name, its key in the factory.
	virtual char const * getName() const = 0;
	// A new monitor of the kind for this template, watching the owner's events.
	virtual std::shared_ptr<TutorialEventMonitor> createMonitor(std::shared_ptr<EventContextOwner> const & owner) const = 0;
};

#endif
