// The print service the system printer works through: which queue is the
// default one, a device that prints on a queue, what the service says of its
// queues, and its answer to the job last handed over. The system's own is
// CUPS; while a TPrintServiceOverride lives, a given service takes its place
// (tests build the queues in memory, as CUPS lists them).
#pragma once
#include <QString>
#include <cups/cups.h>
#include <memory>

class QPrinter;

class TPrintService {
 public:
  virtual ~TPrintService() = default;

  // The default queue's name; empty when no printer is installed.
  virtual QString Default_Queue() const = 0;
  // A device that prints on the named queue.
  virtual std::unique_ptr<QPrinter> Open_Queue(const QString& queue) const = 0;
  // The queues the service knows, each with its options (such as
  // "printer-is-accepting-jobs"), into `dests`, which the caller frees with
  // cupsFreeDests; their number.
  virtual int Get_Destinations(cups_dest_t** dests) const = 0;
  // The status of the service's last request in this thread: its answer to
  // the job a device handed over as it ended.
  virtual ipp_status_t Last_Status() const = 0;
};

// The service in force.
const TPrintService& Print_Service();

// While an instance lives, Print_Service() is the given service.
class TPrintServiceOverride {
 public:
  explicit TPrintServiceOverride(const TPrintService& service);
  ~TPrintServiceOverride();
  TPrintServiceOverride(const TPrintServiceOverride&) = delete;
  TPrintServiceOverride& operator=(const TPrintServiceOverride&) = delete;

 private:
  const TPrintService* previous_;
};
