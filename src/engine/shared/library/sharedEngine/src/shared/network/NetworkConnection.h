#ifndef INCLUDED_NetworkConnection_H
#define INCLUDED_NetworkConnection_H

#include "shared/core/Types.h"
#include "shared/message/MessageHandler.h"
#include "shared/network/NetworkAddress.h"

#include <memory>

class Encrypter;
class MessageBase;
class RemoteTimeSource;

// One polled TCP connection that carries framed messages (uint32 payload length, uint32 type
// id, payload). Its owner calls update once a frame on the main thread; connecting, sending,
// receiving, dispatching to handlers, clock synchronisation and time-outs all happen there or
// in send. Connections are always owned through shared pointers (make them with
// std::make_shared): a handler receives its connection as one, and update keeps the
// connection alive until it returns, even when a handler lets its last owner go.
class NetworkConnection : public std::enable_shared_from_this<NetworkConnection>
{
public:
	// Shared by all connections of one kind and referenced, not copied: it must outlive them.
	struct Settings
	{
		uint32 receiveBufferSize = 262144;
		float connectTimeout = 10.0f;
		// Bytes the send buffer may hold while the peer does not read; past it the
		// connection is dropped with a warning instead of growing without end.
		uint32 sendBufferLimit = 1024 * 1024;
	};

	struct TrafficCounters
	{
		uint64 bytesSent = 0;
		uint64 bytesReceived = 0;
	};

	class Implementation;

	// The engine's own handlers (clock synchronisation), which every connection kind falls back on.
	static MessageHandlerMap & getHandlerMap();

	explicit NetworkConnection(Settings const & settings);
	virtual ~NetworkConnection();
	NetworkConnection(NetworkConnection const &) = delete;
	NetworkConnection & operator=(NetworkConnection const &) = delete;

	// Subclasses look in their own table first and then call this.
	virtual MessageHandler * findHandler(uint32 type) const;
	virtual void onConnected();
	virtual void onConnectFailed();
	virtual void update(float elapsedSeconds);

	bool connect(NetworkAddress const & address);
	void disconnect();
	bool isConnected() const;
	bool isConnecting() const;
	// Frames and sends; dropped while closed or still connecting.
	void send(MessageBase const & message);

	void setEncrypter(std::shared_ptr<Encrypter> const & encrypter);
	std::shared_ptr<Encrypter> const & getEncrypter() const;

	int32 getLatency() const;
	void onTimeSyncResponse(uint32 requestTime, uint32 serverTime);
	RemoteTimeSource const & getRemoteTimeSource() const;

	// Bytes sent (whole frames) and payload bytes received since the last reset.
	TrafficCounters getTrafficCounters(bool reset);
	NetworkAddress getPeerAddress() const;
	Settings const & getSettings() const;

	// Takes over a descriptor that is already connected (one end of a socket pair in tests
	// and benchmarks) as if a connect had just finished.
	void attachConnectedSocket(int socket);

private:
	Settings const * const m_settings;
	std::shared_ptr<Implementation> m_implementation;
	bool m_connecting;
	float m_connectTimeRemaining;
	std::shared_ptr<RemoteTimeSource> m_remoteTimeSource;
	std::shared_ptr<Encrypter> m_encrypter;
};

#endif
