#ifndef INCLUDED_ScrollTestKit_H
#define INCLUDED_ScrollTestKit_H

#include "shared/core/ClientEngineConfig.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiControl.h"
#include "shared/window/WindowEvent.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// What the tests of the scrolling controls share: the settle time, a child control that notes
// what reaches it, a window that answers labels from its maps and keeps the UI events it is
// handed, and events.
namespace ScrollTestKit
{
	// Reads a shared configuration file that holds the settle time, as a patch would.
	inline void setScrollSettleTime(float const seconds)
	{
		ClientEngineConfigFiles::Shared values;
		values.scrollSettleTime = seconds;
		std::string const bytes = ClientEngineConfigFiles::shared(values).toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(ClientEngineConfig::cms_sharedFileName, bytes.data(), static_cast<int32>(bytes.size()));
		ClientEngineConfig::readShared(*reader);
	}

	// A child that notes each drawing as "name@suffix(x,y) " and each touch it is offered as
	// "name:began@suffix(x,y) " or "name:ended@suffix(x,y) ", with the origin or point. It
	// takes a touch end when told to.
	class ProbeControl : public UiControl
	{
	public:
		ProbeControl(char const * name, std::string & log, int32 width = 10, int32 height = 10) :
			UiControl("ProbeControl"),
			m_log(log)
		{
			setName(CrcString(name));
			setSize(width, height);
		}

		Tag getTag() const override { return makeTag("PRBE"); }
		bool hitTest(int32 x, int32 y, UiParameterInterface &, std::string const &) const override { return containsPagePoint(x, y); }

		bool processInput(WindowEvent const & event, UiParameterInterface &, std::string const & suffix) override
		{
			if (event.kind == WindowEvent::K_touchBegan || event.kind == WindowEvent::K_touchEnded)
			{
				m_log += getName().getStdString() + (event.kind == WindowEvent::K_touchBegan ? ":began@" : ":ended@") + suffix + "(" + std::to_string(event.x) + "," + std::to_string(event.y) + ") ";
				return event.kind == WindowEvent::K_touchEnded && takesTouchEnd;
			}
			if (event.kind == WindowEvent::K_update)
				++updates;
			else
				m_log += getName().getStdString() + ":kind" + std::to_string(event.kind) + " ";
			return false;
		}

		void render(UiRenderer &, UiParameterInterface &, std::string const & suffix, Vector2d const & origin) override
		{
			m_log += getName().getStdString() + "@" + suffix + "(" + std::to_string(static_cast<int>(origin.x)) + "," + std::to_string(static_cast<int>(origin.y)) + ") ";
		}

		void decodeData(DataEncoder const &) override {}
		void encodeData(DataEncoder &, CrcString const &) const override {}
		void save(DataFileWriteInterface &) const override {}
		void validate(CrcString const &, CrcString const &) const override {}
		void getImages(Images &) const override {}
		void scale(float, float) override {}

		bool takesTouchEnd = false;
		int updates = 0;

	private:
		std::string & m_log;
	};

	inline WindowEvent touch(int32 const kind, int32 const x, int32 const y, int32 const id = 1)
	{
		WindowEvent event;
		event.kind = kind;
		event.touchId = id;
		event.x = x;
		event.y = y;
		return event;
	}

	inline WindowEvent update()
	{
		WindowEvent event;
		event.kind = WindowEvent::K_update;
		return event;
	}

	// A screen of 160 dots per inch: a touch becomes a drag after 20 pixels.
	class Fixture : public ::testing::Test
	{
	protected:
		static constexpr int32 cms_dragThreshold = 20;

		void SetUp() override
		{
			Os::setScreenDpi(160.0f);
			setScrollSettleTime(1.5f);
		}

		void TearDown() override
		{
			setScrollSettleTime(1.5f);
		}

		template <typename Kind>
		std::shared_ptr<ProbeControl> addProbe(std::shared_ptr<Kind> const & parent, char const * name, int32 width = 10, int32 height = 10)
		{
			std::shared_ptr<ProbeControl> const probe = std::make_shared<ProbeControl>(name, m_log, width, height);
			UiControl::addChild(parent, probe);
			return probe;
		}

		// Update events a sixteenth of a second apart, past the settle time.
		void settle(UiControl & control, std::string const & suffix = std::string())
		{
			for (int frame = 0; frame < 30; ++frame)
			{
				m_clock.advanceSeconds(0.0625);
				control.dispatchInput(update(), m_interface, suffix);
			}
		}

		bool send(UiControl & control, WindowEvent const & event, std::string const & suffix = std::string())
		{
			return control.dispatchInput(event, m_interface, suffix);
		}

		// The UI events fired so far, as "event:label ".
		std::string events() const
		{
			std::string result;
			for (auto const & event : m_interface.uiEvents)
				result += "event:" + event.first + " ";
			return result;
		}

		ScopedThrowingErrorHandler m_errors;
		InjectedClock m_clock;
		std::string m_log;
		UiPageTestKit::RecordingParameterInterface m_interface;
	};
}

#endif
