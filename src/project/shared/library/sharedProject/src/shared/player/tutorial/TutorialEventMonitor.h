#ifndef INCLUDED_TutorialEventMonitor_H
#define INCLUDED_TutorialEventMonitor_H

#include <memory>

class EventContextOwner;
class TutorialEventMonitorTemplate;

// A live watcher of one tutorial event on an owner's event context (in the client, the
// session's data). Each kind subscribes to its event when made and unsubscribes when
// destroyed; when its condition holds it reports, and it stays subscribed to report again.
// Always owned through a shared pointer; the owner outlives it through the one it holds.
class TutorialEventMonitor : public std::enable_shared_from_this<TutorialEventMonitor>
{
public:
	virtual ~TutorialEventMonitor();
	TutorialEventMonitor(TutorialEventMonitor const &) = delete;
	TutorialEventMonitor & operator=(TutorialEventMonitor const &) = delete;

	std::shared_ptr<TutorialEventMonitorTemplate const> const & getTemplate() const;
	std::shared_ptr<EventContextOwner> const & getOwner() const;

protected:
	TutorialEventMonitor(std::shared_ptr<TutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner);

	// Fires "TutorialEventOccurredEvent" on the owner with this monitor.
	void report();

private:
	std::shared_ptr<TutorialEventMonitorTemplate const> const m_template;
	std::shared_ptr<EventContextOwner> const m_owner;
};

#endif
