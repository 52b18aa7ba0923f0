/*
 * Records every UI and render event the helper receives, in arrival order, and answers value
 * queries from the public maps a test fills in. The boolean, float and integer getters share one
 * lookup template. getString instead hands back a pointer into the strings map, which stays valid
 * only while that entry is in the map. clearEvents empties both event logs; the answer maps are
 * left as they are.
 */
#include "clientTestSupport/RecordingUiHelper.h"

#include "shared/core/CrcString.h"

namespace RecordingUiHelperNamespace
{
	// Looks the label up by its std::string form. When the label has no entry, out is left
	// untouched, so the caller keeps its own default.
	template <typename Value>
	bool answer(std::map<std::string, Value> const & answers, CrcString const & label, Value & out)
	{
		auto const found = answers.find(label.getStdString());
		if (found == answers.end())
			return false;
		out = found->second;
		return true;
	}
}

using namespace RecordingUiHelperNamespace;

RecordingUiHelper::RecordingUiHelper() = default;

RecordingUiHelper::~RecordingUiHelper() = default;

bool RecordingUiHelper::getBoolean(CrcString const & label, bool & out)
{
	return answer(booleans, label, out);
}

bool RecordingUiHelper::getFloat(CrcString const & label, float & out)
{
	return answer(floats, label, out);
}

bool RecordingUiHelper::getInteger(CrcString const & label, int32 & out)
{
	return answer(integers, label, out);
}

bool RecordingUiHelper::getString(CrcString const & label, std::string const * & out)
{
	// Points into the map rather than copying, so erasing or reassigning the entry leaves the
	// caller's pointer dangling.
	auto const found = strings.find(label.getStdString());
	if (found == strings.end())
		return false;
	out = &found->second;
	return true;
}

bool RecordingUiHelper::processUiEvent(CrcString const & label, float const value)
{
	// Always returns true, so every event counts as handled; the label is stored by value for
	// later comparison.
	m_events.push_back(Event{label.getStdString(), value});
	return true;
}

bool RecordingUiHelper::processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle)
{
	m_renderEvents.push_back(RenderEvent{label.getStdString(), rectangle});
	return true;
}

std::vector<std::string> RecordingUiHelper::getEventLabels() const
{
	std::vector<std::string> labels;
	for (Event const & event : m_events)
		labels.push_back(event.label);
	return labels;
}

void RecordingUiHelper::clearEvents()
{
	m_events.clear();
	m_renderEvents.clear();
}
