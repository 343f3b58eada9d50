#!/usr/bin/env python3
"""A scripted opponent for taking screenshots: connects to a listening copy of Kestrabay and
sends the given messages, one every `--gap` seconds, then stays connected until killed."""
import argparse
import socket
import time

parser = argparse.ArgumentParser()
parser.add_argument("port", type=int)
parser.add_argument("messages", nargs="*")
parser.add_argument("--gap", type=float, default=1.0)
args = parser.parse_args()

with socket.create_connection(("127.0.0.1", args.port)) as peer:
    for message in args.messages:
        time.sleep(args.gap)
        peer.sendall(message.encode("utf-8"))
    while peer.recv(4096):
        pass
