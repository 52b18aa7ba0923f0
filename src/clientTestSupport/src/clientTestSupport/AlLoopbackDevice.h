#ifndef INCLUDED_AlLoopbackDevice_H
#define INCLUDED_AlLoopbackDevice_H

#include "shared/setup/SetupClientEngine.h"

#include <vector>

// OpenAL Soft's loopback device (ALC_SOFT_loopback) for the tests that listen: 48 kHz float
// stereo with HRTF off, mixed only when a test renders it, so that no test needs a sound
// card. The back end under test makes its context on it; the test renders whole frames and
// reads the samples back.
class AlLoopbackDevice
{
public:
	static int const cms_sampleRate = 48000;
	// Frames of one main-loop frame at 60 frames a second.
	static int const cms_framesPerMainLoopFrame = cms_sampleRate / 60;

	// Opens one (fails the test when OpenAL Soft has no loopback device).
	AlLoopbackDevice();
	// Closes it unless it was handed over.
	~AlLoopbackDevice();
	AlLoopbackDevice(AlLoopbackDevice const &) = delete;
	AlLoopbackDevice & operator=(AlLoopbackDevice const &) = delete;

	// The opaque device for a back end that closes it when it goes; this object still
	// renders it until then.
	void * handOver();
	void * getDevice() const;
	// What the back end's context on it must be given: the format.
	static std::vector<int> getContextAttributes();

	// Interleaved stereo samples of that many frames.
	std::vector<float> render(int frames) const;

	// What the client engine's set-up may open in place of the default device: a new loopback
	// device, handed over, which lastOpened gives to the test.
	static SetupClientEngine::AudioDevice openForSetUp();
	static void * getLastOpened();
	static std::vector<float> render(void * device, int frames);
	// Opens nothing: the set-up's device opener of every client test but those that listen.
	static SetupClientEngine::AudioDevice openNone();
	// A new loopback device without the format its context needs, so that it gives none
	// (lastOpened gives it to the test).
	static SetupClientEngine::AudioDevice openWithoutContext();
	// Whether the device is still open (it is not touched: OpenAL Soft looks the handle up
	// among its open devices).
	static bool isOpen(void * device);

	static float getRms(std::vector<float> const & samples);

private:
	static void * open();

	void * m_device;
	bool m_owned;
};

#endif
