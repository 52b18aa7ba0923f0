#ifndef INCLUDED_RecordingUiHelper_H
#define INCLUDED_RecordingUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include "shared/core/Types.h"
#include "shared/math/IntRectangle.h"

#include <map>
#include <string>
#include <vector>

// A window's helper as the user-interface tests use it: it writes down every UI event and
// render event it receives, in order, and answers the labels a test puts in its maps. It
// claims every event (so none is warned about as unhandled) and no label it was not given.
//
//   std::shared_ptr<RecordingUiHelper> const helper = std::make_shared<RecordingUiHelper>();
//   interface.addHelper(helper);
//   helper->booleans["options|sound"] = true;
//   ... a tap ...
//   EXPECT_EQ(std::vector<std::string>{"options|sound"}, helper->getEventLabels());
class RecordingUiHelper : public UiParameterInterfaceHelper
{
public:
	struct Event
	{
		// The label as it arrived, a row suffix already appended.
		std::string label;
		float value = 0.0f;
	};

	struct RenderEvent
	{
		std::string label;
		IntRectangle rectangle;
	};

	RecordingUiHelper();
	~RecordingUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	bool processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle) override;

	std::vector<Event> const & getEvents() const { return m_events; }
	std::vector<std::string> getEventLabels() const;
	std::vector<RenderEvent> const & getRenderEvents() const { return m_renderEvents; }
	void clearEvents();

	std::map<std::string, bool> booleans;
	std::map<std::string, float> floats;
	std::map<std::string, int32> integers;
	std::map<std::string, std::string> strings;

private:
	std::vector<Event> m_events;
	std::vector<RenderEvent> m_renderEvents;
};

#endif
