#pragma once

// A named pipe (FIFO) at a path, watched: whenever something opens it to read and waits for a
// writer, the watchdog opens the write end and lets the read go on at once, so a test of code
// that should never open the pipe ends with a failure of its own instead of waiting for good.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class NamedPipe
{
public:
    NamedPipe() = default;
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    ~NamedPipe()
    {
        stop_ = true;
        if (watchdog_.joinable())
        {
            watchdog_.join();
        }
        if (!path_.isEmpty())
        {
            ::unlink(path_.constData());
        }
    }

    // Makes the pipe and starts watching it; false when the file system makes none.
    bool make(const QString& path)
    {
        path_ = QFile::encodeName(path);
        if (::mkfifo(path_.constData(), 0644) != 0)
        {
            path_.clear();
            return false;
        }
        watchdog_ = std::thread([this]() { watch(); });
        return true;
    }

    // Whether anything opened the pipe to read it.
    bool wasOpened() const { return opened_; }

private:
    // Opening the write end without waiting succeeds only while a reader holds the pipe open.
    void watch()
    {
        while (!stop_)
        {
            const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
            {
                // Not a file the code under test wrote in the pipe's place.
                struct stat status;
                opened_ = opened_ || (::fstat(writer, &status) == 0 && S_ISFIFO(status.st_mode));
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    QByteArray path_;
    std::thread watchdog_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
};
