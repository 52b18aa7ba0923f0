/*
 * Opens OpenAL Soft loopback devices through extension entry points that are looked up by name on
 * each call, and mixes their output on demand into float buffers. An instance owns one device
 * until handOver passes it to a back end. The static openers are meant to be given to the client
 * set-up as its device opener; each of them, except openNone, records its device in ms_lastOpened,
 * so a test reaches the set-up's device through getLastOpened and the static render.
 */
#include "clientTestSupport/AlLoopbackDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <gtest/gtest.h>

#include <cmath>

namespace AlLoopbackDeviceNamespace
{
	// Set anew by each call of openForSetUp or openWithoutContext and never closed here; openNone
	// leaves it as it was.
	void * ms_lastOpened = nullptr;

	LPALCLOOPBACKOPENDEVICESOFT getOpen()
	{
		// With no device, alcGetProcAddress looks the function up in the library itself; the
		// result is null when the library lacks the extension.
		return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
	}

	LPALCRENDERSAMPLESSOFT getRender()
	{
		return reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
	}
}

using namespace AlLoopbackDeviceNamespace;

AlLoopbackDevice::AlLoopbackDevice() :
	m_device(open()),
	m_owned(true)
{
	EXPECT_NE(m_device, nullptr) << "OpenAL Soft's loopback device does not open";
}

AlLoopbackDevice::~AlLoopbackDevice()
{
	if (m_owned && m_device)
		alcCloseDevice(static_cast<ALCdevice *>(m_device));
}

void * AlLoopbackDevice::handOver()
{
	// Only ownership is dropped: m_device is kept, so render still mixes the device until the back
	// end closes it.
	m_owned = false;
	return m_device;
}

void * AlLoopbackDevice::getDevice() const
{
	return m_device;
}

std::vector<float> AlLoopbackDevice::render(int const frames) const
{
	return render(m_device, frames);
}

SetupClientEngine::AudioDevice AlLoopbackDevice::openForSetUp()
{
	ms_lastOpened = open();
	SetupClientEngine::AudioDevice device;
	device.device = ms_lastOpened;
	device.contextAttributes = getContextAttributes();
	return device;
}

void * AlLoopbackDevice::getLastOpened()
{
	return ms_lastOpened;
}

std::vector<float> AlLoopbackDevice::render(void * const device, int const frames)
{
	// Two floats per frame for interleaved stereo: 800 frames (cms_framesPerMainLoopFrame) give
	// 1600 samples. With no device, the buffer comes back as silence of that size.
	std::vector<float> samples(static_cast<size_t>(frames) * 2);
	if (device && frames > 0)
		getRender()(static_cast<ALCdevice *>(device), samples.data(), frames);
	return samples;
}

SetupClientEngine::AudioDevice AlLoopbackDevice::openNone()
{
	return SetupClientEngine::AudioDevice();
}

SetupClientEngine::AudioDevice AlLoopbackDevice::openWithoutContext()
{
	ms_lastOpened = open();
	SetupClientEngine::AudioDevice device;
	device.device = ms_lastOpened;
	return device;
}

// A query on a handle OpenAL Soft does not hold is answered as one on no device, with the error
// of no device; on an open device any error is the device's own.
bool AlLoopbackDevice::isOpen(void * const device)
{
	// Clears any pending error, so the check below reads only this query's error.
	static_cast<void>(alcGetError(nullptr));
	ALCint size = 0;
	alcGetIntegerv(static_cast<ALCdevice *>(device), ALC_ATTRIBUTES_SIZE, 1, &size);
	// Only ALC_INVALID_DEVICE means closed; any other error comes from an open device.
	return alcGetError(nullptr) != ALC_INVALID_DEVICE;
}

std::vector<int> AlLoopbackDevice::getContextAttributes()
{
	// Key/value pairs ended by 0.
	return {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, cms_sampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
}

float AlLoopbackDevice::getRms(std::vector<float> const & samples)
{
	if (samples.empty())
		return 0.0f;
	// Sums in double; for samples {0.5, -0.5} the sum is 0.5, the mean 0.25 and the result 0.5.
	double sum = 0.0;
	for (float const sample : samples)
		sum += static_cast<double>(sample) * sample;
	return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The format is given to the back end's context (getContextAttributes).
void * AlLoopbackDevice::open()
{
	LPALCLOOPBACKOPENDEVICESOFT const openLoopback = getOpen();
	// Null when the extension is missing; the constructor's expectation reports that case.
	return openLoopback ? openLoopback(nullptr) : nullptr;
}
